#include "records/results.h"
