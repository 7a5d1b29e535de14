#include "records/schedule.h"
