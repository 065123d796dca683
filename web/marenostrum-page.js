// The page around the game: the canvas, saves kept in the browser, sound after the
// first tap, and for whoever drives the page, the game's log and whether it is up
// (window.marenostrum.log, .ready).
'use strict';

const kDataDir = '/marenostrum';
const page = (window.marenostrum = { log: [], savesStored: 0 });
const statusText = document.getElementById('status');

function logLine(text) {
  page.log.push(text);
  console.log(text);
}

// Saves live in IndexedDB. Reading them back must finish before the game starts; a
// sync asked for while one runs is done right after it, so the last save always lands.
// A file removed while a sync copies it fails that sync; the next one sees it gone.
let syncing = false;
let syncAgain = false;
let failures = 0;
function storeSaves() {
  if (syncing) {
    syncAgain = true;
    return;
  }
  syncing = true;
  setTimeout(() => FS.syncfs(false, (error) => {
    syncing = false;
    if (error && ++failures <= 3) syncAgain = true;
    else if (error) logLine('[web] Saves could not be stored in the browser: ' + error);
    else {
      failures = 0;
      page.savesStored++;
    }
    if (syncAgain) {
      syncAgain = false;
      storeSaves();
    }
  }), 0);
}

function mountSaves() {
  FS.mkdir(kDataDir);
  FS.mount(IDBFS, {}, kDataDir);
  Module.addRunDependency('saves');
  FS.syncfs(true, (error) => {
    if (error) logLine('[web] Saves could not be read from the browser: ' + error);
    Module.removeRunDependency('saves');
  });
}

// Browsers start audio suspended until the player touches the page.
function resumeAudioOnFirstTap() {
  const resume = () => {
    const contexts = (typeof AL !== 'undefined' && AL.contexts) || {};
    for (const id in contexts) {
      const audio = contexts[id] && contexts[id].audioCtx;
      if (audio && audio.state === 'suspended') audio.resume();
    }
  };
  for (const type of ['pointerdown', 'touchend', 'keydown'])
    window.addEventListener(type, resume, { capture: true, passive: true });
}

document.getElementById('fullscreen').addEventListener('click', () => {
  const canvas = document.getElementById('canvas');
  (canvas.requestFullscreen || canvas.webkitRequestFullscreen || (() => {})).call(canvas);
  canvas.focus();
});

var Module = {
  canvas: document.getElementById('canvas'),
  arguments: ['--data-dir', kDataDir],
  preRun: [mountSaves],
  print: logLine,
  printErr: logLine,
  storeSaves: storeSaves,
  setStatus: (text) => {
    statusText.textContent = text;
    statusText.style.display = text ? 'flex' : 'none';
  },
  onRuntimeInitialized: () => {
    page.ready = true;
    Module.setStatus('');
    resumeAudioOnFirstTap();
  },
  onAbort: (what) => logLine('[web] The game stopped: ' + what),
  onGameQuit: () => {
    page.quit = true;
    Module.canvas.style.visibility = 'hidden';
    document.getElementById('fullscreen').style.display = 'none';
    Module.setStatus('The game is closed and your voyage is saved. Reload the page to sail again.');
  },
};
