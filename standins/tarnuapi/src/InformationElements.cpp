/*
 * Walks the raw buffer as repeated id byte, length byte and body, keeping malformed tails rather
 * than failing. A trailing lone id byte becomes an element of length 0, and a length running past
 * the end gives a shorter body and ends the walk.
 */
#include "InformationElements.h"

#include <algorithm>

std::vector<InformationElement> SplitInformationElements(const Bytes& raw) {
    std::vector<InformationElement> elements;
    size_t offset = 0;
    while (offset < raw.size()) {
        InformationElement element;
        element.id = raw[offset];
        if (offset + 1 < raw.size()) element.declaredLength = raw[offset + 1];
        size_t bodyStart = std::min(offset + 2, raw.size());
        size_t bodyEnd = std::min(bodyStart + element.declaredLength, raw.size());
        element.body.assign(raw.begin() + static_cast<ptrdiff_t>(bodyStart),
                            raw.begin() + static_cast<ptrdiff_t>(bodyEnd));
        elements.push_back(element);
        offset = bodyStart + element.declaredLength;
    }
    return elements;
}
