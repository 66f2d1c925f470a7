#pragma once
// How a picture on a button looks: as it is, pressed while held, or greyed out when the button
// is not interactable. Part of a painted picture's identity in the picture cache.

namespace frontend {

enum class picture_state { normal, held, disabled };

}
