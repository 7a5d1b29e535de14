#include "records/histories.h"
