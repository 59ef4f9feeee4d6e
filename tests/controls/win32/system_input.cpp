#include "tests/controls/win32/system_input.h"

#include <vector>

#include "controls/application.h"
#include "controls/win32/message_loop.h"
#include "controls/win32/native_control.h"

namespace {

INPUT Key(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

}  // namespace

void SendKey(WORD key) {
  INPUT inputs[] = {Key(key, false), Key(key, true)};
  SendInput(2, inputs, sizeof(INPUT));
}

void PressKey(WORD key, std::initializer_list<WORD> held) {
  std::vector<INPUT> inputs;
  for (WORD modifier : held) inputs.push_back(Key(modifier, false));
  inputs.push_back(Key(key, false));
  inputs.push_back(Key(key, true));
  for (WORD modifier : held) inputs.push_back(Key(modifier, true));
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    Application->Guard(Application, [&] { HandleQueuedMessage(message); });
  }
}

HWND HandleOf(const TControl& control) { return NativeOf(control).Handle(); }

int TopOf(const TControl& control) { return EdgesInParent(HandleOf(control)).top; }
