#pragma once

#include <QtTest>

// Something the test needs is missing on this machine (Node.js and the sandbox's packages, a
// browser, a tool). Run by hand the test skips and says so; under CTest (which sets
// PARLONIX_NO_SKIP) it fails, so a suite that could not run never counts as passed.
#define PARLONIX_REQUIRE(condition, why)                                                                     \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            if (qEnvironmentVariableIsSet("PARLONIX_NO_SKIP")) QFAIL(why);                                   \
            QSKIP(why " (under CTest this fails)");                                                          \
        }                                                                                                    \
    } while (false)
