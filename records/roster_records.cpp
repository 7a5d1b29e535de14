#include "records/roster_records.h"
