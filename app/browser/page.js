// Runs before the game starts: the command line comes from the page's address and saves live in the
// browser's IndexedDB.
'use strict';

// "?autopilot&levels=1" reads as "--autopilot --levels 1".
Module['arguments'] = [];
new URLSearchParams(window.location.search).forEach(function (value, key) {
  Module['arguments'].push('--' + key);
  if (value !== '') {
    Module['arguments'].push(value);
  }
});

// The data folder is written back to IndexedDB right after anything in it changes, so a closed tab
// loses nothing; writes during one frame share one sync.
var stuntcarStorage = {
  root: '/data',
  syncing: false,
  again: false,
  scheduled: false,
  waiters: [],
  changed: function (path) {
    if (typeof path === 'string' && path.indexOf(stuntcarStorage.root + '/') === 0 && !stuntcarStorage.scheduled) {
      stuntcarStorage.scheduled = true;
      setTimeout(stuntcarStorage.sync, 0);
    }
  },
  sync: function () {
    stuntcarStorage.scheduled = false;
    if (stuntcarStorage.syncing) {
      stuntcarStorage.again = true;
      return;
    }
    stuntcarStorage.syncing = true;
    FS.syncfs(false, function (error) {
      stuntcarStorage.syncing = false;
      if (error) {
        console.error('Saving to the browser storage failed: ' + error);
      }
      if (stuntcarStorage.again) {
        stuntcarStorage.again = false;
        stuntcarStorage.sync();
      } else if (!stuntcarStorage.scheduled) {
        stuntcarStorage.waiters.splice(0).forEach(function (resolve) { resolve(); });
      }
    });
  },
  // Resolves once everything written so far is in IndexedDB.
  idle: function () {
    if (!stuntcarStorage.syncing && !stuntcarStorage.scheduled) {
      return Promise.resolve();
    }
    return new Promise(function (resolve) { stuntcarStorage.waiters.push(resolve); });
  },
  watch: function () {
    var write = FS.write;
    FS.write = function (stream) {
      var written = write.apply(FS, arguments);
      stuntcarStorage.changed(stream.path);
      return written;
    };
    ['unlink', 'rmdir', 'truncate'].forEach(function (name) {
      var original = FS[name];
      FS[name] = function (path) {
        var result = original.apply(FS, arguments);
        stuntcarStorage.changed(path);
        return result;
      };
    });
    var rename = FS.rename;
    FS.rename = function (from, to) {
      var result = rename.apply(FS, arguments);
      stuntcarStorage.changed(to);
      return result;
    };
  }
};
window.stuntcarStorage = stuntcarStorage;

// The content files are unpacked by an earlier preRun step, so this one is added after it.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  ENV['STUNTCAR_HOME'] = stuntcarStorage.root;
  ENV['STUNTCAR_CONTENT'] = '/content';
  // The device's memory, where the browser tells it (in steps of a power of two, at most 8 GB), in the
  // form the game reads on Linux.
  if (navigator.deviceMemory) {
    FS.mkdirTree('/proc');
    FS.writeFile('/proc/meminfo', 'MemTotal: ' + Math.round(navigator.deviceMemory * 1024 * 1024) + ' kB\n');
  }
  FS.mkdir(stuntcarStorage.root);
  FS.mount(IDBFS, {}, stuntcarStorage.root);
  addRunDependency('stuntcar-storage');
  FS.syncfs(true, function (error) {
    if (error) {
      console.error('Reading saves from the browser storage failed: ' + error);
    }
    stuntcarStorage.watch();
    removeRunDependency('stuntcar-storage');
  });
});

document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') {
    stuntcarStorage.changed(stuntcarStorage.root + '/');
  }
});

// A phone shows its keyboard only for a page's own text box: while a text field in the game has the
// focus, a hidden one has the page's, and what the phone's keyboard types there reaches the game as key
// presses, one a frame so their order holds. A real keyboard's keys reach the game by themselves.
var stuntcarKeyboard = {
  box: null,
  wanted: false,
  typedByKey: false,
  queue: [],
  pumping: false,
  codeOf: function (ch) {
    if (/^[a-zA-Z]$/.test(ch)) {
      return {code: 'Key' + ch.toUpperCase(), keyCode: ch.toUpperCase().charCodeAt(0), shift: ch !== ch.toLowerCase()};
    }
    if (/^[0-9]$/.test(ch)) {
      return {code: 'Digit' + ch, keyCode: ch.charCodeAt(0), shift: false};
    }
    return ch === ' ' ? {code: 'Space', keyCode: 32, shift: false} : null;
  },
  send: function (type, key, code, keyCode) {
    window.dispatchEvent(new KeyboardEvent(type, {key: key, code: code, keyCode: keyCode, which: keyCode, bubbles: true}));
  },
  // Presses the next queued key in this frame and lets it go in the next.
  pump: function () {
    var next = stuntcarKeyboard.queue.shift();
    if (!next) {
      stuntcarKeyboard.pumping = false;
      return;
    }
    if (next.shift) {
      stuntcarKeyboard.send('keydown', 'Shift', 'ShiftLeft', 16);
    }
    stuntcarKeyboard.send('keydown', next.key, next.code, next.keyCode);
    requestAnimationFrame(function () {
      stuntcarKeyboard.send('keyup', next.key, next.code, next.keyCode);
      if (next.shift) {
        stuntcarKeyboard.send('keyup', 'Shift', 'ShiftLeft', 16);
      }
      requestAnimationFrame(stuntcarKeyboard.pump);
    });
  },
  type: function (key) {
    stuntcarKeyboard.queue.push(key);
    if (!stuntcarKeyboard.pumping) {
      stuntcarKeyboard.pumping = true;
      requestAnimationFrame(stuntcarKeyboard.pump);
    }
  },
  typeText: function (text) {
    Array.from(text || '').forEach(function (ch) {
      var key = stuntcarKeyboard.codeOf(ch);
      if (key) {
        key.key = ch;
        stuntcarKeyboard.type(key);
      }
    });
  },
  onInput: function (event) {
    // A word still being composed is typed once it is done.
    if (event.isComposing || event.inputType === 'insertCompositionText') {
      return;
    }
    if (!stuntcarKeyboard.typedByKey) {
      if (event.inputType === 'deleteContentBackward') {
        stuntcarKeyboard.type({key: 'Backspace', code: 'Backspace', keyCode: 8, shift: false});
      }
      stuntcarKeyboard.typeText(event.data);
    }
    stuntcarKeyboard.typedByKey = false;
    // Kept holding one space, so the phone's backspace always has something to delete.
    stuntcarKeyboard.box.value = ' ';
  },
  // The game's text field took or lost the focus.
  want: function (on) {
    stuntcarKeyboard.wanted = on;
    var box = stuntcarKeyboard.box;
    if (on) {
      box.value = ' ';
      box.focus({preventScroll: true});
    } else if (document.activeElement === box) {
      box.blur();
    }
  },
  create: function () {
    var box = document.createElement('input');
    box.type = 'text';
    box.id = 'stuntcar-keyboard';
    box.setAttribute('autocomplete', 'off');
    box.setAttribute('autocapitalize', 'off');
    box.setAttribute('autocorrect', 'off');
    box.setAttribute('spellcheck', 'false');
    box.setAttribute('aria-label', 'Name');
    // 16 pixels: a smaller box makes some phones zoom the page in.
    box.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0;' +
      'font-size:16px;pointer-events:none;';
    document.body.appendChild(box);
    box.addEventListener('keydown', function (event) {
      stuntcarKeyboard.typedByKey = event.key.length === 1;
    });
    box.addEventListener('input', stuntcarKeyboard.onInput);
    box.addEventListener('compositionend', function (event) {
      stuntcarKeyboard.typeText(event.data);
      box.value = ' ';
    });
    stuntcarKeyboard.box = box;
    // Some phones show the keyboard only for a focus given inside a tap.
    Module['canvas'].addEventListener('touchend', function () {
      if (stuntcarKeyboard.wanted && document.activeElement !== box) {
        box.focus({preventScroll: true});
      }
    });
  }
};
window.stuntcarKeyboard = stuntcarKeyboard;
Module['preRun'].push(stuntcarKeyboard.create);
