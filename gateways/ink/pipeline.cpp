#include "gateways/ink/pipeline.h"
