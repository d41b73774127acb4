#include "engine/ui/input_field.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <cmath>

namespace engine {
namespace {

// The length of the UTF-8 sequence that starts with this byte; 1 for a stray byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xf0 && lead < 0xf8) return 4;
    if (lead >= 0xe0) return lead < 0xf0 ? 3 : 1;
    if (lead >= 0xc0) return 2;
    return 1;
}

bool IsContinuation(unsigned char c) { return (c & 0xc0) == 0x80; }

// The byte length of the character at `at`, checked against what follows.
std::size_t CharacterAt(const std::string& text, std::size_t at) {
    std::size_t n = SequenceLength(static_cast<unsigned char>(text[at]));
    if (at + n > text.size()) return 1;
    for (std::size_t i = 1; i < n; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return 1;
    return n;
}

}  // namespace

int InputField::CharacterCount(const std::string& text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at += CharacterAt(text, at)) ++count;
    return count;
}

void InputField::SetText(const std::string& text) {
    text_.clear();
    Type(text);
    Refresh();
}

namespace {

// The code point of a well-formed UTF-8 sequence of n bytes at `at`, or -1 for an
// overlong form, a surrogate or a value past U+10FFFF.
long DecodeAt(const std::string& text, std::size_t at, std::size_t n) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    long c = 0;
    switch (n) {
    case 1: return byte(0);
    case 2: c = ((byte(0) & 0x1f) << 6) | (byte(1) & 0x3f); return c < 0x80 ? -1 : c;
    case 3:
        c = ((byte(0) & 0x0f) << 12) | ((byte(1) & 0x3f) << 6) | (byte(2) & 0x3f);
        return (c < 0x800 || (c >= 0xd800 && c <= 0xdfff)) ? -1 : c;
    default:
        c = ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3f) << 12) | ((byte(2) & 0x3f) << 6) | (byte(3) & 0x3f);
        return (c < 0x10000 || c > 0x10ffff) ? -1 : c;
    }
}

// Characters a typed text never keeps: the C0 and C1 controls, the line and
// paragraph separators, the marks and embeddings that turn the direction of what
// follows (a name shown among others could reorder their text), and noncharacters.
bool Invisible(long c) {
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) return true;
    if (c == 0x061c || c == 0x200e || c == 0x200f) return true;      // direction marks
    if (c >= 0x202a && c <= 0x202e) return true;                     // embeddings and overrides
    if (c >= 0x2066 && c <= 0x2069) return true;                     // isolates
    if (c == 0x2028 || c == 0x2029) return true;                     // separators
    if ((c >= 0xfdd0 && c <= 0xfdef) || (c & 0xfffe) == 0xfffe) return true;
    return false;
}

// Where a terminal escape that starts at `at` (ESC, or the one-character CSI)
// ends: its parameters and final byte go with it.
std::size_t EscapeEnd(const std::string& text, std::size_t at, bool csi) {
    std::size_t i = at;
    if (!csi) {
        if (i >= text.size()) return i;
        unsigned char next = static_cast<unsigned char>(text[i]);
        if (next == '[') {
            ++i;
        } else if (next == ']' || next == 'P' || next == '_' || next == '^') {
            // A string command runs to BEL or ESC backslash.
            for (++i; i < text.size(); ++i) {
                if (text[i] == '\a') return i + 1;
                if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '\\') return i + 2;
            }
            return i;
        } else {
            return next >= 0x20 && next <= 0x7e ? i + 1 : i;  // a two-character escape
        }
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x20 && static_cast<unsigned char>(text[i]) <= 0x3f) ++i;
    if (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x40 && static_cast<unsigned char>(text[i]) <= 0x7e) ++i;
    return i;
}

}  // namespace

std::string InputField::PlainText(const std::string& typed) {
    std::string out;
    for (std::size_t at = 0; at < typed.size();) {
        std::size_t n = CharacterAt(typed, at);
        unsigned char lead = static_cast<unsigned char>(typed[at]);
        bool broken = n == 1 && lead >= 0x80;
        long c = broken ? -1 : DecodeAt(typed, at, n);
        at += n;
        if (c == 0x1b || c == 0x9b) {
            at = EscapeEnd(typed, at, c == 0x9b);
            continue;
        }
        if (c < 0 || Invisible(c)) continue;
        out.append(typed, at - n, n);
    }
    return out;
}

void InputField::Type(const std::string& typed) {
    int count = CharacterCount(text_);
    const std::string plain = PlainText(typed);
    for (std::size_t at = 0; at < plain.size();) {
        std::size_t n = CharacterAt(plain, at);
        if (characterLimit > 0 && count >= characterLimit) break;
        text_.append(plain, at, n);
        ++count;
        at += n;
    }
}

void InputField::Backspace() {
    std::size_t last = 0;
    for (std::size_t at = 0; at < text_.size(); at += CharacterAt(text_, at)) last = at;
    if (!text_.empty()) text_.erase(last);
}

void InputField::ActivateInputField() {
    if (editing_ || !IsInteractable()) return;
    editing_ = true;
    before_ = text_;
    editStart_ = GetEngine().Time().unscaledTime;
    GetEngine().Input().SetTextInputActive(true);
    UiSystem::Get(GetEngine()).SetFocus(this);
    Refresh();
}

void InputField::DeactivateInputField() { End(false); }

void InputField::End(bool restore) {
    if (!editing_) return;
    editing_ = false;
    if (restore) text_ = before_;
    GetEngine().Input().SetTextInputActive(false);
    if (auto* ui = UiSystem::Find(GetEngine())) ui->ClearFocus(this);
    Refresh();
    std::string ended = text_;
    Guard("end of text edit", [&] { onEndEdit.Invoke(ended); });
}

void InputField::Update() {
    if (!editing_) return;
    const Input& input = GetEngine().Input();
    std::string was = text_;
    if (!input.TypedText().empty()) Type(input.TypedText());
    if (input.GetKeyDown(Key::Backspace)) Backspace();
    if (text_ != was) {
        // Typing keeps the caret lit.
        editStart_ = GetEngine().Time().unscaledTime;
        Refresh();
    }
    if (input.GetKeyDown(Key::Escape))
        End(true);
    else if (input.GetKeyDown(Key::Enter))
        End(false);
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    PlaceCaret();
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    End(false);
}

void InputField::Refresh() {
    if (textComponent) textComponent->SetText(text_);
    if (placeholder) placeholder->GetObject().SetActive(text_.empty() && !editing_);
    PlaceCaret();
}

void InputField::PlaceCaret() {
    if (!caret) return;
    // Lit for half of every second from the last keystroke.
    double since = GetEngine().Time().unscaledTime - editStart_;
    bool lit = editing_ && std::fmod(since, 1.0) < 0.5;
    if (caret->ActiveSelf() != lit) caret->SetActive(lit);
    if (!lit || !textComponent) return;
    auto* rect = caret->GetComponent<RectTransform>();
    auto* ui = UiSystem::Find(GetEngine());
    if (!rect || !ui) return;
    float width = text_.empty() ? 0 : textComponent->Layout(ui->Scale()).size.x;
    // The caret is a child of the label, anchored on its middle line.
    switch (textComponent->style.align) {
    case TextAlign::Left:
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->anchoredPosition.x = width + 4;
        break;
    case TextAlign::Center:
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->anchoredPosition.x = width / 2 + 4;
        break;
    case TextAlign::Right:
        rect->SetAnchors({1, 0.5f}, {1, 0.5f});
        rect->anchoredPosition.x = 4;
        break;
    }
}

}  // namespace engine
