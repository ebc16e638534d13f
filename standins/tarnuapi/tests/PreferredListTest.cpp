// The preferred list as the card utility and PELK rely on it.
#include <string>
#include <vector>

#include "WorldFixture.h"

namespace {

// One preferred-list row as GetPreferredItem reports it.
struct Item {
    std::string profileName;
    std::string ssid;
    int priority;
    int valid;
};

// Reads rows by index from 0 to count-1. If the count cannot be read it returns an empty vector,
// so a list that fails to read looks empty. A row whose read fails is still pushed with its -1 and
// empty defaults.
std::vector<Item> ReadItems(CWrapAutoAssociate& association) {
    std::vector<Item> items;
    int count = -1;
    if (association.GetPreferredListCount(&count) != 0) return items;
    for (int i = 0; i < count; ++i) {
        char name[260] = "", ssid[260] = "";
        int priority = -1, valid = -1;
        EXPECT_EQ(association.GetPreferredItem(i, name, sizeof name, ssid, sizeof ssid, &priority, &valid), 0);
        items.push_back({name, ssid, priority, valid});
    }
    return items;
}

class PreferredListTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        WriteWorld(kAdapterSection);
        ASSERT_TRUE(BindFirstAdapter(adapter_));
    }
    // Checks both the status and the flag. An ASSERT in a helper only returns from the helper, so
    // the calling test keeps running after a failure.
    void Attach(CWrapAutoAssociate& association) {
        int attached = 0;
        ASSERT_EQ(association.AttachToNetAdapter(&adapter_, &attached), 0);
        ASSERT_EQ(attached, 1);
    }
    CWrapNetAdapter adapter_;
};

TEST_F(PreferredListTest, AnAddedItemReadsItsTextAsProfileNameAndSsid) {
    CWrapAutoAssociate association;
    Attach(association);
    // The text given to AddPreferredItem becomes both the profile name and the SSID, here with
    // priority 0.
    ASSERT_EQ(association.AddPreferredItem("HomeWEP", 0), 0);
    auto items = ReadItems(association);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].profileName, "HomeWEP");
    EXPECT_EQ(items[0].ssid, "HomeWEP");
    EXPECT_EQ(items[0].valid, 1);

    // Changing the SSID leaves the profile name as it was added.
    ASSERT_EQ(association.SetPreferredItemSSID(0, "Renamed"), 0);
    items = ReadItems(association);
    EXPECT_EQ(items[0].profileName, "HomeWEP");
    EXPECT_EQ(items[0].ssid, "Renamed");
}

TEST_F(PreferredListTest, AfterSaveAndReloadIndexesFollowAscendingPriority) {
    {
        // The writer is scoped so it is destroyed before the reader is created.
        CWrapAutoAssociate writer;
        Attach(writer);
        const struct {
            const char* text;
            int priority;
        } added[] = {{"third", 3}, {"first", 1}, {"fourth", 4}, {"second", 2}};
        for (const auto& item : added) ASSERT_EQ(writer.AddPreferredItem(item.text, item.priority), 0);
        int saved = 0;
        ASSERT_EQ(writer.SavePreferredListToStorage(&saved), 0);
        EXPECT_EQ(saved, 1);
    }
    // Another object, as another program would see the list.
    CWrapAutoAssociate reader;
    Attach(reader);
    int loaded = 0;
    // The reader starts from its own working copy and gets the saved list only by loading it.
    ASSERT_EQ(reader.LoadPreferredListFromStorage(&loaded), 0);
    EXPECT_EQ(loaded, 1);
    auto items = ReadItems(reader);
    ASSERT_EQ(items.size(), 4u);
    const char* expected[] = {"first", "second", "third", "fourth"};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].ssid, expected[i]);
        EXPECT_EQ(items[i].priority, static_cast<int>(i) + 1);
    }
}

TEST_F(PreferredListTest, ItemsThatAreNotValidAreKeptAndReported) {
    // Each seed line reads name|ssid|priority|valid, as the checks below show.
    WriteWorld(std::string(kAdapterSection) +
               "[Preferred:{TEST-ADAPTER}]\n"
               "1=Home|HomeNet|2|1\n"
               "2=Old|OldNet|1|0\n");
    CWrapAutoAssociate association;
    Attach(association);
    int saved = 0;
    // The save and load round trip puts Old, with priority 1, before Home, with priority 2, and
    // keeps the invalid item with valid 0.
    ASSERT_EQ(association.SavePreferredListToStorage(&saved), 0);
    int loaded = 0;
    ASSERT_EQ(association.LoadPreferredListFromStorage(&loaded), 0);
    auto items = ReadItems(association);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].ssid, "OldNet");
    EXPECT_EQ(items[0].valid, 0);
    EXPECT_EQ(items[1].ssid, "HomeNet");
    EXPECT_EQ(items[1].valid, 1);
}

TEST_F(PreferredListTest, FindDeleteAndPriorityChangesWorkOnTheWorkingCopy) {
    CWrapAutoAssociate association;
    Attach(association);
    // All three are added with priority 0 and stay in the order a, b, c.
    for (const char* text : {"a", "b", "c"}) ASSERT_EQ(association.AddPreferredItem(text, 0), 0);
    int index = -1;
    ASSERT_EQ(association.FindPreferredItem("b", &index), 0);
    EXPECT_EQ(index, 1);
    index = -1;
    // Lookup is case-sensitive: "B" does not match "b", and the failed call leaves index at -1.
    EXPECT_NE(association.FindPreferredItem("B", &index), 0);
    EXPECT_EQ(index, -1);

    // Deleting index 0 leaves b and c. Priority 7 then goes to c, now at index 1.
    ASSERT_EQ(association.DeletePreferredItemByIndex(0), 0);
    ASSERT_EQ(association.SetPreferredItemPriority(1, 7), 0);
    auto items = ReadItems(association);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].ssid, "b");
    EXPECT_EQ(items[1].priority, 7);
    // Index 2 is past the two remaining items.
    EXPECT_NE(association.DeletePreferredItemByIndex(2), 0);

    ASSERT_EQ(association.DeletePreferredList(), 0);
    EXPECT_TRUE(ReadItems(association).empty());
    // Not saved: the stored list is still empty, not the deleted one.
    int loaded = 0;
    // Loading replaces the working copy with the stored list, which was never saved, so the list
    // stays empty.
    ASSERT_EQ(association.LoadPreferredListFromStorage(&loaded), 0);
    EXPECT_TRUE(ReadItems(association).empty());
}

}  // namespace
