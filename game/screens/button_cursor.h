// The keyboard cursor of the store-like panels (the stores, "MANAGE ITEMS",
// the friendly wagon train): it moves over the buttons 0..last, hops over
// one disabled button but never two in a row (so it may come to rest on a
// grey one), and wraps at both ends. The cursor is shared by panels with
// different button counts: one standing past `last` moves forward to 0 and
// back to `last`.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace Kit {

// One flag per button index, non-zero = disabled; indices past the span
// count as enabled.
using ButtonDisabledFlags = std::span<const std::uint8_t>;

bool ButtonIsDisabled(ButtonDisabledFlags disabled, int button);

// The button after `cursor`, or the one after that when the next is
// disabled; past `last` comes 0.
int NextButton(int cursor, int last, ButtonDisabledFlags disabled);
// The button before `cursor`, or the one before that when the previous is
// disabled; below 0 comes `last`.
int PreviousButton(int cursor, int last, ButtonDisabledFlags disabled);

// The cursor after a key: Tab, Right and Down move it forward, Left and Up
// back; nullopt for any other key.
std::optional<int> CursorAfterKey(int key, int cursor, int last, ButtonDisabledFlags disabled);

}  // namespace Kit
