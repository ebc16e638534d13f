// Splits a scanned network's raw information elements (id, length, body).
#pragma once

#include <cstdint>
#include <vector>

#include "World.h"

struct InformationElement {
    uint16_t id = 0;
    uint16_t declaredLength = 0;
    Bytes body;  // shorter than declared when the element runs past the end
};

std::vector<InformationElement> SplitInformationElements(const Bytes& raw);
