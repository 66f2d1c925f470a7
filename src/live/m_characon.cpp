#include "live/m_characon.h"
