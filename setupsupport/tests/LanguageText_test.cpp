#include <gtest/gtest.h>

#include "LanguageText.h"

TEST(LanguageTextForLocale, SpanishLocalesOnlyPickSpanish) {
    EXPECT_EQ(LanguageTextForLocale(0x0C0A), "es");  // Spain, modern sort
    EXPECT_EQ(LanguageTextForLocale(0x040A), "es");  // Spain, traditional sort
    EXPECT_EQ(LanguageTextForLocale(0x080A), "es");  // Mexico
    EXPECT_EQ(LanguageTextForLocale(0x0409), "en");
    EXPECT_EQ(LanguageTextForLocale(0x0407), "en");
    EXPECT_EQ(LanguageTextForLocale(0x040B), "en");  // low byte close to Spanish
    EXPECT_EQ(LanguageTextForLocale(0x100A), "es");  // Guatemala
}
