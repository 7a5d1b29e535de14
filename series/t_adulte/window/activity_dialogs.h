#pragma once
// The windows of the adult activities around the reading, one file each.

#include "series/t_adulte/window/activity_dialog.h"
#include "series/t_adulte/window/continuation_dialog.h"
#include "series/t_adulte/window/corrections_choice.h"
#include "series/t_adulte/window/key_words_dialog.h"
#include "series/t_adulte/window/layout_views_dialog.h"
#include "series/t_adulte/window/summaries_dialog.h"
