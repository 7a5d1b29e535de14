#include "records/type_of.h"
