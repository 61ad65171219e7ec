#include "kit/prelude.h"
