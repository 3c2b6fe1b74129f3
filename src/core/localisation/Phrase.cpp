#include "core/localisation/Phrase.h"

#include "core/localisation/LanguageText.h"
#include "core/localisation/LocalizationManager.h"
#include "core/localisation/LocalizedText.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"

namespace vialmix {
namespace {

/// Hands the phrase to the node's `Filler` if it is of that filler's table, and otherwise takes the
/// key from a filler that an earlier phrase left there.
template <class Filler>
void bindFiller(Node& node, const Phrase& phrase, Phrase::Table table) {
    Filler* filler = node.get<Filler>();
    if (phrase.table == table) {
        Filler& bound = filler ? *filler : node.attach<Filler>();
        bound.Key = phrase.key;
        bound.args = phrase.args;
    } else if (filler) {
        filler->Key.clear();
    }
}

} // namespace

std::string Phrase::text() const {
    if (table == Table::None || key.empty()) {
        return key;
    }
    const std::string pattern = table == Table::Forms ? localizedText(key)
                                                      : LanguageService::Instance().textOrEnglish(
                                                            Language::kViewTextFile, key, key);
    return fillArguments(pattern, args);
}

void bindText(Text& label, const Phrase& phrase) {
    bindFiller<LocalizedText>(label.node(), phrase, Phrase::Table::Forms);
    bindFiller<LanguageText>(label.node(), phrase, Phrase::Table::Views);
    if (auto* caption = label.node().get<LanguageText>()) {
        caption->isLevel = false;
        caption->isRank = false;
    }
    label.setText(phrase.text());
}

} // namespace vialmix
