// A screen that uses the simulator's code: the check must name it.
#include "panel/model/link/status_image.h"
#include "platform/widgets/ce_window.h"
#include "tools/dryer-sim/status_model.h"
