// ESLint over the web edition's code, run by scripts/check-tidy from the
// tree's root with this file: the page's script modules, its service
// worker, the game's Emscripten libraries, and the web tests.
import js from '@eslint/js';
import globals from 'globals';

// What Emscripten's script (bolanova.js) defines for the page and for its
// libraries.
const emscripten = {
  FS: 'readonly', Module: 'readonly', mergeInto: 'readonly', LibraryManager: 'readonly', Asyncify: 'readonly',
  HEAP32: 'readonly', HEAPU32: 'readonly', HEAPU8: 'readonly', UTF8ToString: 'readonly', stringToUTF8: 'readonly',
};

export default [
  js.configs.recommended,
  {
    files: ['src/web/page/*.js'],
    ignores: ['src/web/page/service-worker.js'],
    languageOptions: { sourceType: 'module', globals: { ...globals.browser, FS: 'readonly' } },
  },
  {
    files: ['src/web/page/service-worker.js'],
    languageOptions: { sourceType: 'script', globals: globals.serviceworker },
  },
  {
    files: ['src/web/*.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.browser, ...emscripten } },
  },
  {
    // The tests run in Node, and hand functions to the page, which run
    // there.
    files: ['tests/web/**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: { ...globals.node, ...globals.browser, FS: 'readonly', Module: 'readonly' } },
  },
];
