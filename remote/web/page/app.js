'use strict';
// The live page: the status from the server's event stream, the panel's picture renewed every
// few seconds, the history and the graph on request. Nothing here changes the dryer.
(function () {
  const $ = (id) => document.getElementById(id);
  let lastWarning = null;
  let historyVersion = -1;
  let historySort = 'time';
  let graphHours = 8;
  const baseTitle = document.title;
  // The page's own words, served in the panel's language.
  const say = document.body.dataset;

  function cell(row, text, cls) {
    const td = row.insertCell();
    td.textContent = text;
    if (cls) td.className = cls;
    return td;
  }

  function fill(tbody, rows, fn) {
    tbody.replaceChildren();
    rows.forEach((r) => fn(tbody.insertRow(), r));
  }

  function alarm(warning) {
    document.title = '⚠ ' + warning.text + ' - ' + baseTitle;
    document.body.classList.add('alarm');
    new Audio('/alarm.wav').play().catch(() => {});
    if ('Notification' in window && Notification.permission === 'granted') {
      new Notification(baseTitle, { body: warning.text, tag: 'kelvor-warning' });
    }
  }

  function show(s) {
    document.body.dataset.version = s.version;
    const link = $('link-state');
    if (!s.stream) {
      link.textContent = say.noPanel;
      link.className = 'lost';
    }
    if (s.time === undefined) {
      if (s.stream) link.textContent = say.waiting;
      return;
    }
    if (s.stream) {
      const silent = s.secondsSinceFrame >= 2 || !s.linkConnected;
      link.textContent = silent ? say.noData.replace('%d', s.secondsSinceFrame) : say.connected;
      link.className = silent ? 'lost' : '';
    }
    const bar = $('status-bar');
    bar.textContent = s.statusBar.text;
    bar.style.color = s.statusBar.colour;
    bar.classList.toggle('blinking', s.statusBar.blinking);
    // The panel changed its language: its words come with the page.
    if (s.language.toLowerCase() !== document.documentElement.lang) {
      location.reload();
      return;
    }
    document.querySelectorAll('[data-text]').forEach((e) => {
      const t = s.texts[e.dataset.text];
      if (t && t.trim()) e.textContent = t.replace(/\s+/g, ' ').trim();
    });
    $('panel-time').textContent = s.time;
    fill($('values').tBodies[0], s.values, (row, v) => {
      row.id = 'value-' + v.name;
      cell(row, v.label);
      cell(row, v.value + (v.unit ? ' ' + v.unit : ''), 'value');
    });
    $('plenum-unit').textContent = s.plenums.length ? s.plenums[0].unit : '';
    fill($('plenums').tBodies[0], s.plenums, (row, p) => {
      cell(row, p.label);
      cell(row, p.temperature + ' ' + p.unit, 'value');
      cell(row, p.setpoint + ' ' + p.unit, 'value');
      const state = cell(row, p.state || '');
      if (p.stateColour) state.style.color = p.stateColour;
    });
    const timers = $('batch-timers');
    timers.hidden = !s.batchTimers;
    if (s.batchTimers) {
      fill(timers.tBodies[0], s.batchTimers, (row, t) => {
        cell(row, t.label);
        cell(row, Math.floor(t.value / 60) + ':' + String(t.value % 60).padStart(2, '0'), 'value');
      });
    }
    const w = s.warning;
    $('warning').hidden = !w;
    const key = w ? w.node + ':' + w.id : null;
    if (w) {
      $('warning-text').textContent = w.text;
      $('warning-help').textContent = w.help || w.helpPath;
      if (key !== lastWarning) alarm(w);
    } else {
      document.title = baseTitle;
      document.body.classList.remove('alarm');
    }
    lastWarning = key;
    if (s.historyVersion !== historyVersion) {
      historyVersion = s.historyVersion;
      loadHistory();
    }
  }

  async function loadHistory() {
    const r = await fetch('/api/history?sort=' + historySort);
    if (!r.ok) return;
    const rows = await r.json();
    fill($('history').tBodies[0], rows, (row, h) => {
      cell(row, h.shutdownId);
      cell(row, h.nodeId);
      cell(row, h.date);
      cell(row, h.time);
    });
    document.body.dataset.historyRows = rows.length;
  }

  function renewPicture() {
    $('screen').src = '/screen.png?t=' + Date.now();
  }

  function showGraph() {
    $('graph').hidden = false;
    $('graph-missing').hidden = true;
    $('graph').src = '/graph-' + graphHours + '.png?t=' + Date.now();
  }
  $('graph').addEventListener('error', () => {
    $('graph').hidden = true;
    $('graph-missing').hidden = false;
  });

  document.querySelectorAll('[data-sort]').forEach((b) =>
    b.addEventListener('click', () => {
      historySort = b.dataset.sort;
      loadHistory();
    }));
  document.querySelectorAll('[data-hours]').forEach((b) =>
    b.addEventListener('click', () => {
      graphHours = Number(b.dataset.hours);
      showGraph();
    }));
  $('notify').addEventListener('click', () => {
    if ('Notification' in window) Notification.requestPermission();
  });

  const events = new EventSource('/events');
  events.addEventListener('status', (e) => show(JSON.parse(e.data)));
  events.onerror = () => {
    $('link-state').textContent = say.noServer;
    $('link-state').className = 'lost';
  };
  renewPicture();
  setInterval(renewPicture, 3000);
  showGraph();
})();
