// What the browser tests share: the programs they start (stopped after the tests, with their
// output kept for the asserts), waiting until something holds, a free loopback port, and
// Debian's Chromium.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

export const source = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
export const build = path.resolve(process.env.KELVOR_BUILD || path.join(source, 'build'));
export const bin = (name) => path.join(build, 'bin', name);

// A work folder with a panel root in it, and the programs started there.
export function testBench(prefix) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  const root = path.join(work, 'root');
  const children = [];
  let browser;

  function start(program, args, env = {}) {
    const child = spawn(program, args, {
      env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', KELVOR_ROOT: root, ...env },
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    child.output = '';
    child.stdout.on('data', (d) => { child.output += d; });
    child.stderr.on('data', (d) => { child.output += d; });
    children.push(child);
    return child;
  }

  // dryer-sim playing the scenario and KelvorDryer on its link, up to the panel's status stream;
  // the time the simulator started, which the scenario's times count from.
  async function startDryer(scenarioLines, panelEnv = {}) {
    const scenario = path.join(work, 'scenario.txt');
    fs.writeFileSync(scenario, scenarioLines.join('\n') + '\n');
    const com1 = path.join(work, 'com1');
    start(bin('dryer-sim'), ['--stop-with-parent', '--scenario', scenario, '--link', com1]);
    const simStarted = Date.now();
    await until('the simulator', () => fs.existsSync(com1));
    start(bin('KelvorDryer'), [], { KELVOR_COM1: com1, KELVOR_SETTINGS: path.join(work, 'panel.ini'), ...panelEnv });
    await until('the status stream', () => fs.existsSync(path.join(root, 'KelvorStatus.sock')));
    return simStarted;
  }

  // kelvor-web's settings for TLS on 127.0.0.1:port with a certificate made here, as the
  // package's installation makes one; the arguments that name them.
  function webSettings(port, extraLines = []) {
    execFileSync('openssl', ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:P-256',
      '-nodes', '-days', '1', '-subj', '/CN=127.0.0.1', '-keyout', path.join(work, 'key.pem'),
      '-out', path.join(work, 'cert.pem')], { stdio: 'ignore' });
    const conf = path.join(work, 'kelvor-web.conf');
    fs.writeFileSync(conf, ['address = 127.0.0.1', `port = ${port}`, 'tls = on',
      `certificate = ${work}/cert.pem`, `key = ${work}/key.pem`, `users = ${work}/users`,
      `sessions = ${work}/sessions`, ...extraLines, ''].join('\n'));
    return ['--settings', conf];
  }

  async function startWeb(settings) {
    const web = start(bin('kelvor-web'), settings);
    await until('kelvor-web', () => web.output.includes('serving https://127.0.0.1'));
    return web;
  }

  async function launchBrowser() {
    const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic'];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });
    return browser;
  }

  async function stop() {
    if (browser) await browser.close();
    for (const c of children.reverse()) c.kill('SIGTERM');
    await Promise.all(children.map((c) => (c.exitCode === null ? new Promise((r) => c.on('exit', r)) : null)));
    fs.rmSync(work, { recursive: true, force: true });
  }

  return { work, root, start, startDryer, webSettings, startWeb, launchBrowser, stop };
}

export async function until(what, check, limitMs = 20000) {
  const end = Date.now() + limitMs;
  for (;;) {
    const result = await check();
    if (result) return result;
    if (Date.now() > end) throw new Error('gave up waiting for ' + what);
    await new Promise((r) => setTimeout(r, 20));
  }
}

// A port the system has just handed out and taken back.
export function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}
