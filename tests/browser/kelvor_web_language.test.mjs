// kelvor-web in the panel's language and units: a panel set to German and degrees Celsius, its
// page on a phone of 360 x 640 in a real browser (Debian's Chromium), all on the loopback address.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { bin, build, freePort, source, testBench, until } from './helpers.mjs';

const bench = testBench('kelvor-web-language-');
const { work, root, start } = bench;
const password = 'Erntenacht ' + process.pid;
let port;
let browser;

const url = (p) => `https://127.0.0.1:${port}${p}`;

before(async () => {
  fs.mkdirSync(path.join(root, 'Hard Disk'), { recursive: true });
  fs.writeFileSync(path.join(root, 'Hard Disk', 'KelvorLangConfig.txt'), 'German');
  execFileSync(path.join(source, 'scripts/stage-root'), [build, root]);
  port = await freePort();
  const settings = bench.webSettings(port);
  execFileSync(bin('kelvor-web'), ['passwd', 'betreiber', ...settings], { input: password + '\n' });

  await bench.startDryer(['set panel_options 0x80', 'set incoming_moisture 231', 'set dryer_state 0x40',
    'set grain_temperature_2 150', 'set metering_roll_high_speed 80']);
  await bench.startWeb(settings);
  browser = await bench.launchBrowser();
});

after(() => bench.stop());

test('a German panel in degrees Celsius: the phone\'s page in German and Celsius, no English words', async () => {
  const context = await browser.newContext({ ignoreHTTPSErrors: true, viewport: { width: 360, height: 640 } });
  const phone = await context.newPage();
  // Until the panel has sent its first status, kelvor-web knows no language but English.
  await until('the login page in German', async () => {
    await phone.goto(url('/login'));
    return (await phone.locator('#submit').innerText()) === 'Anmelden';
  });
  assert.equal(await phone.locator('html').getAttribute('lang'), 'de');
  assert.equal(await phone.locator('label[for=password]').innerText(), 'Passwort');

  await phone.fill('#user', 'betreiber');
  await phone.fill('#password', 'falsch');
  await phone.click('#submit');
  await phone.locator('#message').getByText('Benutzername oder Passwort falsch.').waitFor();

  await phone.fill('#user', 'betreiber');
  await phone.fill('#password', password);
  await phone.click('#submit');
  await phone.waitForURL(url('/'));
  await phone.locator('#link-state').getByText('verbunden').waitFor();
  await phone.locator('#value-grain_temperature_2').getByText('Korntemperatur 2').waitFor();
  assert.match(await phone.locator('#value-grain_temperature_2').innerText(), /°C/);
  assert.match(await phone.locator('#value-metering_roll_high_speed').innerText(),
    /Sollwert Dosierwalzen-Drehzahl, hoch\s+80/);
  assert.equal(await phone.locator('#logout').innerText(), 'Abmelden');

  const english = fs.readFileSync(path.join(source, 'data/web/EN.tsv'), 'utf8').split('\n')
    .map((line) => line.split('\t')[1]).filter((text) => text && text.length > 4 && !text.includes('%'));
  const shown = await phone.evaluate(() => document.body.innerText + '\n' +
    [...document.querySelectorAll('[alt]')].map((e) => e.alt).join('\n') + '\n' + document.title);
  for (const text of english) assert.ok(!shown.includes(text), `English "${text}" on the page`);

  const width = await phone.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(width <= 360, `the page is ${width} px wide`);
  if (process.env.KELVOR_SHOTS) {
    await phone.screenshot({ path: path.join(process.env.KELVOR_SHOTS, 'kelvor-web-de-celsius.png'), fullPage: true });
  }
  await context.close();
});
