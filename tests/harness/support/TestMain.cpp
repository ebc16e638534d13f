// The main of a test program that does not pin its Windows version.
#include <gtest/gtest.h>

#include "TestEnd.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return zwtest::RunTheCasesAndRecordTheirEnd();
}
