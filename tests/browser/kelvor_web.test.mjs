// kelvor-web in a real browser: Debian's Chromium, driven by playwright-core, against dryer-sim,
// KelvorDryer and kelvor-web on the loopback address, over TLS with a certificate made here as
// the package's installation makes one.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { request as httpRequest } from 'playwright-core';
import { bin, build, freePort, source, testBench, until } from './helpers.mjs';

const bench = testBench('kelvor-web-browser-');
const { work, root, start } = bench;
const password = 'harvest night ' + process.pid;
// The warning comes this long after the simulator starts: the page is open by then.
const warningAtSeconds = 12;
let port;
let simStarted;
let browser;
let page;

const url = (p) => `https://127.0.0.1:${port}${p}`;

async function logIn(context, user, pass) {
  const p = await context.newPage();
  await p.goto(url('/'));
  assert.match(p.url(), /\/login$/, 'a page without a session goes to the login');
  await p.fill('#user', user);
  await p.fill('#password', pass);
  await p.click('#submit');
  return p;
}

before(async () => {
  execFileSync(path.join(source, 'scripts/stage-root'), [build, root]);
  port = await freePort();
  // Three failures lock the address here, so the test sees the lock without waiting.
  const settings = bench.webSettings(port, ['lockout_failures = 3']);

  // No user: the service says why and does not start.
  const refused = start(bin('kelvor-web'), settings);
  const code = await new Promise((r) => refused.on('exit', r));
  assert.equal(code, 1);
  assert.match(refused.output, /not started: .*add a user with: kelvor-web passwd USER/);
  execFileSync(bin('kelvor-web'), ['passwd', 'operator', ...settings], { input: password + '\n' });

  simStarted = await bench.startDryer(['set incoming_moisture 231', 'set dryer_state 0x40',
    `at ${warningAtSeconds} set warning_node_id 14`, `at ${warningAtSeconds} set warning_id 5`]);
  await bench.startWeb(settings);

  browser = await bench.launchBrowser();
});

after(() => bench.stop());

test('the operator logs in and sees the moisture the dryer reports', async () => {
  const context = await browser.newContext({ ignoreHTTPSErrors: true });
  page = await logIn(context, 'operator', password);
  await page.waitForURL(url('/'));
  const cookie = (await context.cookies()).find((c) => c.name === 'kelvor_session');
  assert.ok(cookie.httpOnly && cookie.secure && cookie.sameSite === 'Strict' && cookie.expires > 0);
  await page.locator('#value-incoming_moisture').getByText('23.1 %').waitFor();
  await page.locator('#link-state').getByText('connected').waitFor();
  // The headline the panel chooses, in its colour.
  await page.waitForFunction(() => document.getElementById('status-bar').style.color !== '');
  const picture = await page.waitForResponse((r) => r.url().includes('/screen.png') && r.ok());
  assert.equal(picture.headers()['content-type'], 'image/png');
});

test('a warning of the dryer reaches the open page within 2 s and the history lists it', async () => {
  const due = simStarted + warningAtSeconds * 1000;
  assert.ok(Date.now() < due, 'the page was open before the warning came');
  await page.locator('#warning').waitFor({ state: 'visible', timeout: due + 2000 - Date.now() });
  assert.match(await page.title(), /^⚠ /);
  assert.ok(await page.evaluate(() => document.body.classList.contains('alarm')));
  await page.locator('#history tbody tr').filter({ hasText: '0E05' }).first().waitFor();
  assert.match(await page.locator('#history tbody').innerText(), /MAIN I\/O/);
});

test('the history export and a log CSV download are the panel\'s own files', async () => {
  const exportDownload = page.waitForEvent('download');
  await page.click('#history-export');
  const exported = fs.readFileSync(await (await exportDownload).path(), 'latin1');
  assert.match(exported, /^0E05.*;MAIN I\/O;.*;.*;\n/);

  const toolCsv = () => {
    try {
      return execFileSync(bin('kelvor-logs'), ['short', root], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    } catch {
      return null;
    }
  };
  await until('a short-term log record', () => (toolCsv() || '').split('\n').length > 2);
  // From a page of its own: Chromium holds back a tab's second download as an unasked-for one.
  const logs = await page.context().newPage();
  await logs.goto(url('/'));
  const csvDownload = logs.waitForEvent('download');
  await logs.click('#csv-short');
  const csv = fs.readFileSync(await (await csvDownload).path(), 'utf8').split('\n');
  await logs.close();
  const tool = toolCsv().split('\n');
  assert.ok(csv.length > 2, 'a header and records');
  // The panel may log another record between the two reads; what was downloaded is the same.
  assert.deepEqual(tool.slice(0, csv.length - 1), csv.slice(0, csv.length - 1));
});

test('the page fits a phone of 360 x 640', async () => {
  const context = await browser.newContext({ ignoreHTTPSErrors: true, viewport: { width: 360, height: 640 } });
  const phone = await logIn(context, 'operator', password);
  await phone.locator('#value-incoming_moisture').getByText('23.1 %').waitFor();
  const width = await phone.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(width <= 360, `the page is ${width} px wide`);
  const bar = await phone.locator('#status-bar').boundingBox();
  assert.ok(bar.width <= 360);
  await context.close();
});

test('every route refuses a request without a session', async () => {
  const api = await httpRequest.newContext({ ignoreHTTPSErrors: true, maxRedirects: 0 });
  for (const route of ['/api/status', '/events', '/screen.png', '/api/history', '/app.js',
    '/DryerShutdownHistory.txt', '/logs/short.csv', '/logs/graph.csv', '/logs/long.csv',
    '/graph-8.png', '/graph-24.png', '/alarm.wav', '/nothing-here']) {
    const r = await api.get(url(route));
    assert.equal(r.status(), 401, route);
  }
  const home = await api.get(url('/'));
  assert.equal(home.status(), 303);
  assert.equal(home.headers().location, '/login');
  const forged = await api.get(url('/api/status'), { headers: { Cookie: 'kelvor_session=' + '0'.repeat(64) } });
  assert.equal(forged.status(), 401, 'a made-up session');
  await api.dispose();
});

test('wrong passwords are refused, then the address is locked even for the right one', async () => {
  const context = await browser.newContext({ ignoreHTTPSErrors: true });
  for (let i = 0; i < 3; ++i) {
    const p = await logIn(context, 'operator', 'not the password');
    await p.locator('#message').getByText('Wrong user name or password.').waitFor();
    await p.close();
  }
  const p = await logIn(context, 'operator', password);
  await p.locator('#message').getByText(/locked for \d+ s/).waitFor();
  assert.match(p.url(), /\/login$/);
  assert.equal((await context.cookies()).length, 0, 'no session');
  await context.close();
});
