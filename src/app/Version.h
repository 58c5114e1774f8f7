#pragma once
// The program's version numbers; they live with the platform so that every screen can show them.
#include "platform/Version.h"
