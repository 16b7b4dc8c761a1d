#include "game/app/prelude.h"
