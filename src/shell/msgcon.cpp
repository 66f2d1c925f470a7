#include "shell/msgcon.h"

#include "shell/textcon.h"

namespace game {

void msgcon::check_partners() const
{
    need(msgpre, "msgpre (the message window)");
}

void msgcon::update()
{
    auto& m = g().msgcon;
    // With the guide off a pending message simply waits; the next post replaces it.
    if (!m.msgsystem || m.msg.empty())
        return;
    msgp = &open_bubble(scene(), msgpre, object(), m.msg, m.msgclose);
    // msgclose keeps its value: every poster sets both.
    m.msg.clear();
}

}
