// The toolbar popup: on/off, whether downloads that the browser starts are
// handed over from a minimum size on, and whether private windows hand over
// anything at all.
'use strict';

const ext = globalThis.browser ?? globalThis.chrome;
const DEFAULT_SETTINGS = { enabled: true, handDownloads: false, minimumSizeMB: 1, privateWindows: false };
const DOWNLOADS = { permissions: ['downloads'] };

const enabled = document.getElementById('enabled');
const handDownloads = document.getElementById('handDownloads');
const minimumSize = document.getElementById('minimumSizeMB');
const privateWindows = document.getElementById('privateWindows');
const problem = document.getElementById('problem');

function show(settings, lastProblem) {
  enabled.checked = settings.enabled;
  handDownloads.checked = settings.handDownloads;
  handDownloads.disabled = !settings.enabled;
  minimumSize.value = String(settings.minimumSizeMB);
  minimumSize.disabled = !settings.enabled || !settings.handDownloads;
  privateWindows.checked = settings.privateWindows;
  privateWindows.disabled = !settings.enabled;
  problem.textContent = lastProblem || '';
  problem.hidden = !lastProblem;
}

async function load() {
  const stored = await ext.storage.local.get([...Object.keys(DEFAULT_SETTINGS), 'lastProblem']);
  const settings = { ...DEFAULT_SETTINGS, ...stored };
  show(settings, stored.lastProblem);
  return settings;
}

enabled.addEventListener('change', async () => {
  await ext.storage.local.set({ enabled: enabled.checked });
  await load();
});

handDownloads.addEventListener('change', async () => {
  let on = handDownloads.checked;
  // The permission is asked for only when the user wants this; the request
  // must come straight from the click.
  if (on) on = await ext.permissions.request(DOWNLOADS).catch(() => false);
  await ext.storage.local.set({ handDownloads: on });
  await load();
});

minimumSize.addEventListener('change', async () => {
  const value = Math.max(0, Math.floor(Number(minimumSize.value) || 0));
  await ext.storage.local.set({ minimumSizeMB: value });
  await load();
});

privateWindows.addEventListener('change', async () => {
  await ext.storage.local.set({ privateWindows: privateWindows.checked });
  await load();
});

ext.storage.onChanged.addListener(() => load());
load();
