#pragma once
// The program's version numbers; they live in the platform layer so that every screen can show them.
#include "platform/Version.h"
