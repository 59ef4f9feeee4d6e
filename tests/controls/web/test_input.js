'use strict';
// A user's input for the tests in a page (test_input.cpp, shown_box.cpp): the events a browser
// gives the page for real keys, clicks and pastes, each followed by the browser's own default
// action where no listener prevented it. Loaded before the tests' program (--pre-js).

globalThis.battlesTestInput = (() => {
  const keyInit = (key, held) => Object.assign(
      {key, bubbles: true, cancelable: true, composed: true, view: window}, held);

  // The browser's editing of a field: beforeinput, the text put in place of the characters from
  // start to end (no more of it than the field's length limit leaves room for), then input. An
  // edit that changes nothing is not announced.
  function edit(field, inputType, text, start, end) {
    const init = {inputType, data: text, bubbles: true, composed: true};
    const before = new InputEvent('beforeinput', Object.assign({cancelable: true}, init));
    if (!field.dispatchEvent(before)) return;
    if (field.maxLength >= 0) {
      text = text.slice(0, Math.max(0, field.maxLength - (field.value.length - (end - start))));
    }
    if (text === '' && start === end) return;
    field.setRangeText(text, start, end, 'end');
    field.dispatchEvent(new InputEvent('input', init));
  }

  // A key pressed and released where the focus is, with the modifier keys `held` ({shiftKey,
  // ctrlKey, altKey, metaKey}) down: keydown; unless a listener prevented it,
  // keypress for a key that types, and the key's default action (a character typed into a field,
  // Backspace deleting, Enter pressing a button); keyup where the focus is then, and Space
  // pressing a button as it is released.
  function pressKey(key, held = {}) {
    const target = document.activeElement || document.body;
    const field = target.tagName === 'INPUT' ? target : null;
    const button = target.tagName === 'BUTTON' ? target : null;
    const types = key.length === 1 || key === 'Enter';
    const kept = target.dispatchEvent(new KeyboardEvent('keydown', keyInit(key, held))) &&
        (!types || target.dispatchEvent(new KeyboardEvent('keypress', keyInit(key, held))));
    if (kept && field && key.length === 1) {
      edit(field, 'insertText', key, field.selectionStart, field.selectionEnd);
    } else if (kept && field && key === 'Backspace') {
      const start = field.selectionStart;
      const end = field.selectionEnd;
      if (end > 0) edit(field, 'deleteContentBackward', '', start === end ? start - 1 : start, end);
    } else if (kept && button && key === 'Enter') {
      button.click();
    }
    const released = (document.activeElement || document.body)
        .dispatchEvent(new KeyboardEvent('keyup', keyInit(key, held)));
    if (kept && released && button && key === ' ' && document.activeElement === button) {
      button.click();
    }
  }

  // Ctrl+V with `text` on the clipboard, over the field's selection.
  function paste(field, text) {
    if (field.dispatchEvent(new KeyboardEvent('keydown', keyInit('v', {ctrlKey: true})))) {
      const clipboardData = new DataTransfer();
      clipboardData.setData('text/plain', text);
      const pasted = field.dispatchEvent(new ClipboardEvent(
          'paste', {clipboardData, bubbles: true, cancelable: true, composed: true}));
      if (pasted) edit(field, 'insertFromPaste', text, field.selectionStart, field.selectionEnd);
    }
    field.dispatchEvent(new KeyboardEvent('keyup', keyInit('v', {ctrlKey: true})));
  }

  // Text typed into the focused field at once, with no composition and no key naming it: WebKit
  // gives a dead key and the key after it so, as one insertText ("´3").
  function typeText(field, text) {
    edit(field, 'insertText', text, field.selectionStart, field.selectionEnd);
  }

  // An input method's composition in the focused field as Chromium gives it: each of `texts` the
  // composition's text so far, in place of the field's selection, then its final text `commit`,
  // or with none the composition cancelled. Once the page has written the field's value while
  // the composition is open, the composition is gone with no compositionend, and the commit
  // arrives as typing.
  function compose(field, texts, commit) {
    const composition = (type, data) =>
      field.dispatchEvent(new CompositionEvent(type, {data, bubbles: true, composed: true}));
    const start = field.selectionStart;
    let end = field.selectionEnd;
    // The composition's text in place; whether the composition is still open.
    const update = (text) => {
      composition('compositionupdate', text);
      const init = {inputType: 'insertCompositionText', data: text, isComposing: true,
                    bubbles: true, composed: true};
      field.dispatchEvent(new InputEvent('beforeinput', Object.assign({cancelable: false}, init)));
      field.setRangeText(text, start, end, 'end');
      end = start + text.length;
      const written = field.value;
      field.dispatchEvent(new InputEvent('input', init));
      return field.value === written;
    };
    composition('compositionstart', '');
    const open = [...texts, commit ?? ''].every(update);
    if (open) {
      composition('compositionend', commit ?? '');
    } else if (commit) {
      edit(field, 'insertText', commit, field.selectionStart, field.selectionEnd);
    }
  }

  // A click of the left button in the middle of the element, given to whatever the pointer finds
  // there (under a disabled button, which lets the pointer through, the surface beneath): the
  // press, which focuses what takes the focus unless a listener prevented it, the release and
  // the click.
  function click(element) {
    element.scrollIntoView({block: 'nearest', inline: 'nearest'});
    const box = element.getBoundingClientRect();
    const clientX = box.left + box.width / 2;
    const clientY = box.top + box.height / 2;
    const target = document.elementFromPoint(clientX, clientY) || element;
    const init = (buttons) => ({
      bubbles: true, cancelable: true, composed: true, view: window, clientX, clientY, button: 0,
      buttons, pointerType: 'mouse', isPrimary: true,
    });
    target.dispatchEvent(new PointerEvent('pointerdown', init(1)));
    if (target.dispatchEvent(new MouseEvent('mousedown', init(1)))) {
      const focusable = target.closest('input:enabled, button:enabled, [tabindex]');
      if (focusable) {
        focusable.focus();
      } else if (document.activeElement) {
        document.activeElement.blur();
      }
    }
    target.dispatchEvent(new PointerEvent('pointerup', init(0)));
    target.dispatchEvent(new MouseEvent('mouseup', init(0)));
    target.dispatchEvent(new MouseEvent('click', init(0)));
  }

  // A page is one window to the system: another window taking the activation is the page losing
  // the focus; coming back, the page getting it again. The focused element keeps its place in
  // between, as the browser keeps it.
  function switchAwayAndBack() {
    const focusEvent = (type, bubbles) => new FocusEvent(type, {bubbles, composed: true});
    const focused = document.activeElement;
    if (focused && focused !== document.body) {
      focused.dispatchEvent(focusEvent('blur', false));
      focused.dispatchEvent(focusEvent('focusout', true));
    }
    window.dispatchEvent(focusEvent('blur', false));
    window.dispatchEvent(focusEvent('focus', false));
    const back = document.activeElement;
    if (back && back !== document.body) {
      back.dispatchEvent(focusEvent('focus', false));
      back.dispatchEvent(focusEvent('focusin', true));
    }
  }

  // The open modal dialog as a user meets it: its caption and text as drawn, what a screen
  // reader reads out (the caption names it, the text describes it), and whether it shows the icon.
  function readModalDialog() {
    const dialog = document.querySelector('dialog:modal');
    if (!dialog) return null;
    const named = (attribute) => (dialog.getAttribute(attribute) || '').split(' ')
        .map((id) => document.getElementById(id)).filter((e) => e).map((e) => e.textContent)
        .join(' ');
    const icon = dialog.querySelector('.error-icon');
    return {
      caption: named('aria-labelledby'),
      text: dialog.querySelector('.error-text').textContent,
      readOut: named('aria-describedby'),
      icon: icon !== null && icon.getBoundingClientRect().width > 0,
    };
  }

  return {pressKey, paste, typeText, compose, click, switchAwayAndBack, readModalDialog};
})();
