#include "projection/software_extended.h"
