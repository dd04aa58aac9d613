/*
 * Two components that fill a label with translated text, each handing its OnLocalize to the
 * localization service in Start. One looks up a single key prefixed with the app's code. The other
 * walks through the authored text and translates each bracketed key where it stands. Both turn
 * their line-break marks into newlines as the last step, so marks that come in with a translation
 * work too.
 */
#include "app_shell/widgets/localized/localized_texts.h"

#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "framework/core/app_codes.h"
#include "framework/utilities/string_utility.h"

using namespace Engine;

namespace {

constexpr char kNewLine[] = "[NEWLINE]";

std::string BreakLines(std::string text, std::initializer_list<std::string_view> marks) {
    for (const std::string_view mark : marks)
        text = QY::Functions::StringUtility::ReplaceAll(std::move(text), mark, "\n");
    return text;
}

/// The length of the bracket pair with which the text begins, or 0. A pair holds no other, and stays on its line.
size_t BracketPairLength(std::string_view text) {
    if (!text.starts_with('[')) return 0;
    // The search starts past the opening bracket: "[TITLE]</b>" gives 7, while "[A[B]" meets a
    // second opening bracket first and gives 0.
    const size_t end = text.find_first_of("[]\n", 1);
    return end != text.npos && text[end] == ']' ? end + 1 : 0;
}

}  // namespace

void LocalizedTextAppSpecific::Describe(Type<LocalizedTextAppSpecific>& type) {
    type.Field("key", &LocalizedTextAppSpecific::key);
    type.Operation("Localize", &LocalizedTextAppSpecific::Localize);
    type.Shorthand("key");
}
ENGINE_REGISTER(LocalizedTextAppSpecific);

void LocalizedTextAppSpecific::Start() { Localization::Register({this, &LocalizedTextAppSpecific::OnLocalize}); }

void LocalizedTextAppSpecific::Localize() {
    const Ref<Label> label = GetComponent<Label>();
    if (!label) return Log::Error("could not localize {}. Text component missing", Name());
    const std::string text = Localization::Get(fmt::format("{}-{}", QY::Constants::Apps::AppBundlesCode, key));
    label->SetText(BreakLines(text, {"[ENTER]", kNewLine, "[RETURN]"}));
}

ENGINE_REGISTER(LocalizedRichTextVB);

std::string LocalizedRichTextVB::process(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const size_t length = BracketPairLength(text);
        // At least one character is taken, so the loop moves on even where no pair begins.
        const std::string_view piece = text.substr(0, std::max<size_t>(length, 1));
        // The line-break mark looks like a key, so it is copied as it is and replaced at the end.
        if (length > 0 && piece != kNewLine) {
            result += Localization::Get(piece.substr(1, length - 2));
        } else {
            result += piece;
        }
        text.remove_prefix(piece.size());
    }
    // The mark with a trailing space goes first. In the other order "[NEWLINE] B" would keep its
    // space and indent the new line.
    return BreakLines(std::move(result), {"[NEWLINE] ", kNewLine});
}

void LocalizedRichTextVB::Start() { Localization::Register({this, &LocalizedRichTextVB::OnLocalize}); }

void LocalizedRichTextVB::OnLocalize() {
    const Ref<Label> label = GetComponent<Label>();
    // Kept on the first call only, because afterwards the label holds translations and the keys
    // are gone from it.
    if (!m_source) m_source = label->GetText();
    label->SetText(process(*m_source));
}
