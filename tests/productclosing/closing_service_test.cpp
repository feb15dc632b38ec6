#include "ClosingFixture.h"
