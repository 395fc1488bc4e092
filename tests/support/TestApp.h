#pragma once
// The shell's program context over a test's own state, services and settings
// file. It owns the windows it comes to have: a test leaves them to it.

#include "App.h"
#include "TestContext.h"

struct TestApp : TestContext {
    App app{g, messages, errors, help, urls};
};
