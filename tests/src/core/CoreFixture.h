#pragma once

#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "engine/testing/TestBed.h"

// A fresh engine and fresh managers for every test: the process-wide singletons are torn down
// before and after, so tests do not see each other's timers, events or logic steps.
class CoreFixture : public ::testing::Test {
 protected:
  CoreFixture() { ResetSingletonsForTesting(); }  // before the members of derived fixtures
  void TearDown() override { ResetSingletonsForTesting(); }

  engine::testing::TestBed bed;
};
