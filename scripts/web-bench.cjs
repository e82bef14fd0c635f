// Figures for the browser build, each the median of several runs: time from asking for the page to
// the autopilot answering the consent dialog, and frames per second in level 1 at WIDTHxHEIGHT
// (frames over the wall time of a 20-second run, as the desktop's --report json gives them).
// Usage: node scripts/web-bench.cjs BUILD_DIR RUNS WIDTH HEIGHT
'use strict';

const {serve, openBrowser} = require('./web-page.cjs');

const [buildDir = 'build-web', runsText = '3', widthText = '1280', heightText = '720'] = process.argv.slice(2);
const runs = Number(runsText);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function once(base, query, until, width, height) {
  const browser = await openBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport({width: Number(width), height: Number(height)});
    const started = Date.now();
    const line = new Promise((resolve) => page.on('console', (m) => until(m.text()) && resolve(m.text())));
    await page.goto(base + query, {waitUntil: 'load'});
    const text = await line;
    return {text, seconds: (Date.now() - started) / 1000};
  } finally {
    await browser.close();
  }
}

async function main() {
  const server = await serve(buildDir);
  const base = 'http://127.0.0.1:' + server.address().port + '/stuntcar.html';
  const consent = [];
  const fps = [];
  for (let i = 0; i < runs; ++i) {
    consent.push((await once(base, '?autopilot', (t) => t.includes('agreed to the consent dialog'), 1280, 720)).seconds);
    const run = await once(base, '?play=arcade:1&seconds=20&report=json', (t) => t.startsWith('{'), widthText, heightText);
    const report = JSON.parse(run.text);
    fps.push(report.frames / (report.wall_ms / 1000));
  }
  server.close();
  console.log(JSON.stringify({consent_seconds: median(consent), fps: median(fps), runs,
    consent_all: consent, fps_all: fps.map((f) => Number(f.toFixed(1)))}));
}

main();
