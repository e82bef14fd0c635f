/*
 * Checks how the content parser reports faults in JSON text: one line with the file, the line
 * number and the field. The readItems helper plays the part of a loader, pulling typed fields
 * through a ContentReader inside the callback given to parseContent. Faults come back as a
 * returned message, and an empty optional means success.
 */
#include "engine/util/ContentFile.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::ContentReader;

namespace {

struct Item {
    std::string name;
    int coins = 0;
};

// Reads {"items": [{"name": ..., "coins": ...}]} the way a content loader of the game does.
std::optional<std::string> readItems(const std::string& text, std::vector<Item>& out) {
    // Items gather here first, because a fault may turn up after some of them have been read.
    std::vector<Item> fresh;
    auto error = engine::parseContent(text, "items.json", [&](const ContentReader& root) {
        for (const ContentReader& r : root.items("items")) {
            fresh.push_back({r.text("name"), r.integer("coins", 0, 1000)});
        }
    });
    // Only a complete read replaces the caller's list; on a fault it stays as it was.
    if (!error) {
        out = std::move(fresh);
    }
    return error;
}

TEST(ContentFile, EveryFaultIsOneLineNamingTheFileLineAndField) {
    struct Case {
        std::string text;
        // The beginning of the expected message, or nullptr where the text must be accepted.
        const char* message;
    };
    const Case kCases[] = {
        {"{\"items\": [\n{\"name\": \"a\", \"coins\": 5}]}", nullptr},
        {"{\"items\": [\n{\"name\": \"a\", \"coins\": 5000}]}",
         "items.json:2: items[0].coins must be between 0 and 1000"},
        {"{\"items\": [\n{\"name\": \"a\", \"coins\": 18446744073709551615}]}",
         "items.json:2: items[0].coins must be between"},
        {"{\"items\": [\n{\"name\": \"a\", \"coins\": -1e999}]}",
         "items.json:2: number -1e999 is out of range"},
        {"{\"items\": [\n{\"name\": 7, \"coins\": 1}]}", "items.json:2: items[0].name must be text"},
        {"{\"items\": {}}", "items.json:1: items must be a list"},
        {"{\"things\": []}", "items.json:1: items is missing"},
        {"{\"items\": [\n\n{\"name\": \"a\",}]}", "items.json:3: not valid JSON"},
        {"{\"items\": [\"[[[[[[\"]}", "items.json:1: items[0].name is missing"},
        {std::string(65, '[') + std::string(65, ']'), "items.json:1: nests deeper than 64 levels"},
        {std::string(9 * 1024 * 1024, ' '), "items.json:1: is larger than"},
    };
    for (const Case& c : kCases) {
        // A marker entry that shows whether the list was replaced: a good read must leave a single
        // item with 5 coins, a failed one must leave this.
        std::vector<Item> items{{"kept", 1}};
        const auto error = readItems(c.text, items);
        if (!c.message) {
            EXPECT_FALSE(error) << *error;
            ASSERT_EQ(items.size(), 1u);
            EXPECT_EQ(items[0].coins, 5);
            continue;
        }
        // The text is cut to 80 characters because one row is 9 MiB long.
        ASSERT_TRUE(error) << c.text.substr(0, 80);
        // rfind with position 0 matches only at the very start, so this is a prefix test.
        EXPECT_EQ(error->rfind(c.message, 0), 0u) << *error;
        EXPECT_EQ(error->find('\n'), std::string::npos);
        EXPECT_EQ(items[0].name, "kept") << "nothing half-read reaches the caller";
    }
}

TEST(ContentFile, NoExceptionOfTheReaderEscapesAndAMissingFileIsNamed) {
    // The JSON itself is valid; the exception comes from the callback, and its text must end up in
    // the message.
    const auto error = engine::parseContent("{}", "x.json",
                                            [](const ContentReader&) { throw std::out_of_range("index 9"); });
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("x.json:1: cannot be read (index 9)"), std::string::npos) << *error;
    EXPECT_EQ(engine::loadContentFile("/nonexistent/x.json", [](const ContentReader&) {}),
              "/nonexistent/x.json: cannot be read (missing file?)");
}

} // namespace
