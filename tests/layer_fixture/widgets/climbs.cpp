#include "questions/fine.h"
#include "shell/sharedstate.h"
