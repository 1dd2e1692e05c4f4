// The fleet dashboard in a real browser: Debian's Chromium, driven by playwright-core, with the
// whole road on the loopback address: dryer-sim, KelvorDryer, kelvor-telemetry, Mosquitto
// (TLS, password file), kelvor-fleet and a mail sink (aiosmtpd), certificates made here.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { bin, build, freePort, source, testBench, until } from './helpers.mjs';

const bench = testBench('kelvor-fleet-browser-');
const { work, root, start } = bench;
const password = 'dealer night ' + process.pid;
// The warning comes this long after the simulator starts: the dashboard is open by then.
const warningAtSeconds = 15;
let dashboardPort;
let simStarted;
let browser;
let page;

function portOpen(port) {
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1');
    socket.on('connect', () => { socket.destroy(); resolve(true); });
    socket.on('error', () => resolve(false));
  });
}

const url = (p) => `https://127.0.0.1:${dashboardPort}${p}`;
const write = (name, lines, mode = 0o644) => {
  fs.writeFileSync(path.join(work, name), lines.join('\n') + '\n', { mode });
  return path.join(work, name);
};

before(async () => {
  execFileSync(path.join(source, 'scripts/stage-root'), [build, root]);
  const openssl = (...args) => execFileSync('openssl', args, { stdio: 'ignore' });
  const at = (name) => path.join(work, name);
  openssl('req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '1', '-subj', '/CN=fleet-test-ca',
    '-keyout', at('ca.key'), '-out', at('ca.crt'));
  openssl('req', '-newkey', 'rsa:2048', '-nodes', '-subj', '/CN=127.0.0.1', '-keyout', at('server.key'),
    '-out', at('server.csr'));
  write('san.ext', ['subjectAltName=IP:127.0.0.1']);
  openssl('x509', '-req', '-in', at('server.csr'), '-CA', at('ca.crt'), '-CAkey', at('ca.key'),
    '-CAcreateserial', '-days', '1', '-extfile', at('san.ext'), '-out', at('server.crt'));

  fs.writeFileSync(at('passwords'), '');
  execFileSync('mosquitto_passwd', ['-b', at('passwords'), 'dryer-1', 'dryer secret']);
  execFileSync('mosquitto_passwd', ['-b', at('passwords'), 'fleet', 'fleet secret']);
  const brokerPort = await freePort();
  write('mosquitto.conf', [`user ${os.userInfo().username}`, 'allow_anonymous false',
    `password_file ${at('passwords')}`, 'persistence false', `listener ${brokerPort} 127.0.0.1`,
    `cafile ${at('ca.crt')}`, `certfile ${at('server.crt')}`, `keyfile ${at('server.key')}`]);
  start('/usr/sbin/mosquitto', ['-c', at('mosquitto.conf')]);
  await until('mosquitto', () => portOpen(brokerPort));

  const smtpPort = await freePort();
  global.smtp = start('/usr/bin/python3', ['-m', 'aiosmtpd', '-n', '-l', `127.0.0.1:${smtpPort}`,
    '--tlscert', at('server.crt'), '--tlskey', at('server.key')], { PYTHONUNBUFFERED: '1' });
  await until('the mail sink', () => portOpen(smtpPort));

  dashboardPort = await freePort();
  write('dashboard.conf', [`port = ${dashboardPort}`, `certificate = ${at('server.crt')}`,
    `key = ${at('server.key')}`, `users = ${at('users')}`]);
  write('fleet-credentials', ['user = fleet', 'password = fleet secret'], 0o600);
  const fleetConf = write('fleet.conf', ['group = farm-7', `broker_port = ${brokerPort}`,
    `ca_file = ${at('ca.crt')}`, 'reconnect = 1', `credentials = ${at('fleet-credentials')}`,
    `store = sqlite:${at('fleet.db')}`, `dashboard = ${at('dashboard.conf')}`,
    `smtp_url = smtp://127.0.0.1:${smtpPort}`, 'mail_from = fleet@dealer.example',
    'mail_to = service@dealer.example', `notice_ca_file = ${at('ca.crt')}`,
    `languages_root = ${root}`, 'language = English']);
  execFileSync(bin('kelvor-fleet'), ['--config', fleetConf, 'passwd', 'ops'], { input: password + '\n' });
  const fleet = start(bin('kelvor-fleet'), ['--config', fleetConf]);
  await until('kelvor-fleet', () => fleet.output.includes('dashboard on https://127.0.0.1'));

  simStarted = await bench.startDryer(['set incoming_moisture 231', 'set discharged_moisture 152',
    'set dryer_state 0x40', `at ${warningAtSeconds} set warning_node_id 14`,
    `at ${warningAtSeconds} set warning_id 5`,
    // The alarm bit of the alarm flags byte: the panel's status bar shows the alarm.
    `at ${warningAtSeconds} set 118 0x20`], { TMPDIR: work });
  write('telemetry-credentials', ['user = dryer-1', 'password = dryer secret'], 0o600);
  const telemetryConf = write('telemetry.conf', ['group = farm-7', 'node = dryer-1',
    `broker_port = ${brokerPort}`, `ca_file = ${at('ca.crt')}`, 'reconnect = 1',
    `credentials = ${at('telemetry-credentials')}`, `storage_root = ${root}`,
    `spool = ${at('spool.db')}`]);
  start(bin('kelvor-telemetry'), ['--config', telemetryConf]);

  browser = await bench.launchBrowser();
});

after(() => bench.stop());

test('the dealer signs in and sees the dryer with the moisture it reports', async () => {
  const context = await browser.newContext({ ignoreHTTPSErrors: true });
  page = await context.newPage();
  await page.goto(url('/'));
  assert.match(page.url(), /\/login$/, 'no session: the sign-in');
  await page.fill('#user', 'ops');
  await page.fill('#password', password);
  await page.click('#submit');
  await page.waitForURL(url('/'));
  const cookie = (await context.cookies()).find((c) => c.name === 'kelvor_session');
  assert.ok(cookie.httpOnly && cookie.secure && cookie.sameSite === 'Strict');
  const row = page.locator('tr.dryer[data-node="dryer-1"]');
  await row.locator('.moisture-in').getByText('23.1').waitFor({ timeout: 20000 });
  await row.locator('.moisture-out').getByText('15.2').waitFor();
});

test('a warning of the dryer reaches the open dashboard and the mailbox within 5 s', async () => {
  const due = simStarted + warningAtSeconds * 1000;
  assert.ok(Date.now() < due, 'the dashboard was open before the warning came');
  const row = page.locator('tr.dryer[data-node="dryer-1"]');
  await row.locator('.alarm').getByText(/0E05/).waitFor({ timeout: due + 5000 - Date.now() });
  assert.equal(await row.locator('.status').innerText(), 'ALARM');
  await until('the mail', () => global.smtp.output.includes('0E05'), Math.max(due + 5000 - Date.now(), 1));
  assert.match(global.smtp.output, /Dryer: farm-7\/dryer-1/);
});

test('the alarm is acknowledged from the dryer\'s page', async () => {
  await page.click('a[href="/dryer/dryer-1"]');
  const open = page.locator('#alarms tr.alarm').filter({ hasText: '0E05' }).first();
  await open.getByRole('button', { name: 'Acknowledge' }).click();
  await page.goto(url('/dryer/dryer-1'));
  await page.locator('#alarms').getByText('acknowledged by ops').waitFor();
  await page.locator('#chart polyline').waitFor({ state: 'attached' });
});
