#include "tests/support/WindowFixture.h"

TEST_F(WindowTest, Placeholder) {}
