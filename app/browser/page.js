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
