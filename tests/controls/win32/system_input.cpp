/*
 * Simulates key presses through SendInput for the tests: SendKey only queues the press, while
 * PressKey also drains the calling thread's message queue before it returns.
 */
#include "tests/controls/win32/system_input.h"

#include <vector>

#include "controls/application.h"
#include "controls/win32/message_loop.h"
#include "controls/win32/native_control.h"

INPUT KeyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

void SendKey(WORD key) {
  INPUT inputs[] = {KeyInput(key, false), KeyInput(key, true)};
  SendInput(2, inputs, sizeof(INPUT));
}

void PressKey(WORD key, const std::vector<WORD>& held) {
  std::vector<INPUT> inputs;
  // Modifiers go down before the key and come up after it: with Shift held, four events go out in
  // one call, Shift down, key down, key up, Shift up.
  for (WORD modifier : held) inputs.push_back(KeyInput(modifier, false));
  inputs.push_back(KeyInput(key, false));
  inputs.push_back(KeyInput(key, true));
  for (WORD modifier : held) inputs.push_back(KeyInput(modifier, true));
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  MSG message{};
  // The zero range filters nothing out, so posted actions are taken here too, unlike in
  // ProcessMessages, which stops below WM_APP.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    Application->Guard(Application, [&] { HandleQueuedMessage(message); });
  }
}

HWND HandleOf(const TControl& control) { return NativeOf(control).Handle(); }
