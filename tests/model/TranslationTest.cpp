/*
 * Runs the voltage read-out and the descriptions through a translation that knows only three
 * texts. It changes the number format as well as the sentences, so the results show that each is
 * translated independently of the other. The last test takes the placeholder replacement by
 * itself.
 */
#include "model/Bias.h"
#include "model/Descriptions.h"
#include "model/Translation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace {

// A translation of a few texts, as a translator might make it; every other text stays as written.
class FewTexts final : public Translation {
public:
    explicit FewTexts(std::map<std::pair<std::string, std::string>, std::string> texts) : texts_(std::move(texts)) {}
    std::string operator()(const char* context, const char* source) const override
    {
        // The key is context and source text together, so one text can have different translations
        // in two contexts. A miss gives back the source unchanged.
        const auto found = texts_.find({context, source});
        return found == texts_.end() ? source : found->second;
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> texts_;
};

const FewTexts pointAndWords({
    {{"Bias", "%1,%2 V"}, "%1.%2 V"},
    {{"Bias", "Vnější napětí: %1"}, "U = %1"},
    {{"Descriptions", "Pracovní bod při napětí %1."}, "%1: operating point."},
});

} // namespace

TEST(Translation, ReadOutKeepsItsRuleInAnotherLanguage)
{
    struct Row {
        int position;
        const char* text;
    };
    // Two translated patterns combine here: -30 becomes "-3.0 V" and then "U = -3.0 V". From 0
    // upwards a space stands in the sign's place.
    constexpr Row rows[] = {{-30, "U = -3.0 V"}, {-1, "U = -0.1 V"}, {0, "U =  0.0 V"}, {8, "U =  0.8 V"}};
    for (const Row& row : rows)
        EXPECT_EQ(VoltageReadOut(row.position, pointAndWords), row.text) << "position " << row.position;
}

TEST(Translation, VoltageGoesIntoTheTranslatedSentence)
{
    EXPECT_EQ(OperatingPointDescription(-15, pointAndWords), "-1.5 V: operating point.");
    // A sentence left untranslated still takes the voltage in the translation's form.
    EXPECT_EQ(BandDiagramDescription(JunctionStage::Formed, 8, pointAndWords),
              "Vnější napětí 0.8 V v propustném směru: ochuzená vrstva je velmi úzká a přechodem prochází proud.");
}

TEST(Translation, WithArgumentsReplacesEachPlaceholderOnce)
{
    struct Row {
        const char* name;
        const char* text;
        const char* expected;
    };
    // Text put in for a placeholder is not searched again: in "%3%1" the third argument "%2" stays
    // as it is and %1 becomes a, giving "%2a".
    const Row rows[] = {
        {"in order", "%1,%2 V", "a,b V"},
        {"in another order", "%2 then %1", "b then a"},
        {"an argument that looks like a placeholder stays", "%3%1", "%2a"},
        {"a percent sign that is no placeholder", "100 % of %1%", "100 % of a%"},
        {"a number beyond the arguments", "%1 %4", "a %4"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(WithArguments(row.text, {"a", "b", "%2"}), row.expected) << row.name;
}
