#include <gtest/gtest.h>
#include "json/Reader.h"
TEST(Reader, Smoke) { EXPECT_TRUE(kolvi::json::read_request("{}")); }
