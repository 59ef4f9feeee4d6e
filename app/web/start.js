'use strict';
// Starts the program once the window's fonts are there (the controls measure their text), and
// keeps the site for offline use.

// The faces the window's controls draw with; see style.css.
const windowFaces = ['italic 21px Z003', '17px "Liberation Serif"'];

// Once the page is idle after start-up, the program runs a short projection a dozen times, each
// in an idle moment of its own, so that the first press finds the projection compiled as fully as
// later presses do (see warm_up.cpp).
const warmUpProjections = 12;
// Where the engine cannot say when the page is idle, the next task after a short pause.
const whenIdle = 'requestIdleCallback' in window ? (task) => requestIdleCallback(task)
                                                 : (task) => setTimeout(task, 50);
function warmUpWhenIdle(projections) {
  if (projections > 0) {
    whenIdle(() => {
      Module._WarmUp();
      warmUpWhenIdle(projections - 1);
    });
  }
}

// The program gives the first field the focus in a task after start-up's (application.cpp); the
// page is ready once that task has run, so it says so in the next.
window.Module = {
  postRun: [() => setTimeout(() => {
    document.documentElement.dataset.ready = '';
    performance.mark('interactive');
    warmUpWhenIdle(warmUpProjections);
  })],
};

// The program takes the language's decimal separator from the engine's number formatting, whose
// first use loads the engine's language data: tens of milliseconds, spent here while the page
// waits for its files rather than on the user's first press.
new Intl.NumberFormat().format(1.5);

Promise.all(windowFaces.map((face) => document.fonts.load(face)))
    .catch(() => {})
    .then(() => {
      const program = document.createElement('script');
      program.src = 'Project1.js';
      document.body.append(program);
    });

// The page works without the worker: a registration that fails (the server gone since the page
// loaded, or workers not allowed) leaves it as it is, and the next visit registers again.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('service-worker.js').catch(() => {});
}
