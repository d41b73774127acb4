#pragma once
// A one-line text field. A tap on it (or Activate from code) starts editing:
// typed text goes in at the end as plain text (PlainText) up to the length limit,
// Backspace takes the last character away, Enter ends the edit, Escape ends it
// with the text from before, and a press anywhere else ends it too. Every end of
// an edit is told with the text. The text shows in a label child, followed by a
// blinking caret while editing; a placeholder label may stand in for an empty text.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

#include <string>

namespace engine {

class Label;

class InputField final : public Selectable {
public:
    InputField() { pressedScale = 1; }

    Event<const std::string&> onEndEdit;
    Ref<Label> textComponent;
    Ref<Label> placeholder;
    Ref<Object> caret;
    // The most characters (not bytes) the text may hold; 0: no limit.
    int characterLimit = 0;

    const std::string& Text() const { return text_; }
    // Replaces the text (cut to the limit) without telling anyone.
    void SetText(const std::string& text);
    bool IsFocused() const { return editing_; }
    void ActivateInputField();
    // Ends an edit under way and tells the text.
    void DeactivateInputField();

    // The characters of a UTF-8 text (a broken sequence counts one a byte).
    static int CharacterCount(const std::string& text);
    // The text as a field keeps it: plain characters only. Broken or overlong
    // UTF-8, controls, terminal escapes (with their parameters), direction marks,
    // embeddings, overrides and isolates, and noncharacters are dropped.
    static std::string PlainText(const std::string& typed);

    void OnCreated() override { Refresh(); }
    void Update() override;
    void LateUpdate() override;
    void OnDisabled() override;

protected:
    void Submit(const PointerEvent& e) override { ActivateInputField(); }

private:
    void Type(const std::string& typed);
    void Backspace();
    void End(bool restore);
    void Refresh();
    void PlaceCaret();

    std::string text_;
    std::string before_;  // the text when the edit began
    bool editing_ = false;
    double editStart_ = 0;
};

}  // namespace engine
