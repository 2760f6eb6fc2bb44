// The extension's background: the context-menu entries, the hand-over of
// downloads the browser starts, and the message exchange with Zelvaronix
// Download Manager, which the browser starts as a native-messaging host.
//
// The exchange: the program answers first ({"enable": true, ...}), then
// reads exactly one message, {"url_links": [{url, header, referrer,
// filename, useragent}, ...]}, hands the links to its running instance and
// ends.
'use strict';

// Chromium runs this file as a service worker; Firefox loads links.js
// before it as a background script.
if (typeof importScripts === 'function' && typeof ZdmLinks === 'undefined') importScripts('links.js');

const ext = globalThis.browser ?? globalThis.chrome;
const {
  HOST_NAME,
  isHandable,
  handableLinks,
  cookieHeader,
  linkRecord,
  linksMessage,
  isProgramAnswer,
  meetsMinimumSize,
  describeHostError,
} = ZdmLinks;

const MENU_LINK = 'zelvaronix-link';
const MENU_SELECTION = 'zelvaronix-selection';
const MENU_MEDIA = 'zelvaronix-media';
const WEB_PAGES = ['http://*/*', 'https://*/*'];

const DEFAULT_SETTINGS = { enabled: true, handDownloads: false, minimumSizeMB: 1 };

async function currentSettings() {
  const stored = await ext.storage.local.get(Object.keys(DEFAULT_SETTINGS));
  return { ...DEFAULT_SETTINGS, ...stored };
}

// ---- The exchange with the program ---------------------------------------

// Ports stay referenced until the program closes them: a program that the
// browser started while none was running becomes the running instance and
// keeps its port open for as long as it runs.
const openPorts = new Set();

// Sends one message to the program. Resolves to {ok: true} once the program
// has answered and the message is written, and to {ok: false, error} with a
// notice for the user when it is not installed, not registered, or did not
// answer.
function sendToProgram(message, { answerTimeoutMs = 20000, settleMs = 3000 } = {}) {
  return new Promise((resolve) => {
    let state = 'waiting';
    let timer = null;
    let port = null;
    const finish = (result) => {
      if (state === 'done') return;
      state = 'done';
      clearTimeout(timer);
      resolve(result);
    };
    const close = () => {
      openPorts.delete(port);
      try {
        port.disconnect();
      } catch (e) {
        // Already closed.
      }
    };
    try {
      port = ext.runtime.connectNative(HOST_NAME);
    } catch (error) {
      const detail = String((error && error.message) || error);
      finish({ ok: false, error: describeHostError(detail), detail });
      return;
    }
    openPorts.add(port);
    port.onMessage.addListener((answer) => {
      if (state !== 'waiting') return;
      if (!isProgramAnswer(answer)) {
        finish({ ok: false, error: describeHostError('unexpected answer'), detail: JSON.stringify(answer) });
        close();
        return;
      }
      port.postMessage(message);
      state = 'sent';
      clearTimeout(timer);
      // A program that only hands the links over ends within moments; one
      // that stays running has them too.
      timer = setTimeout(() => finish({ ok: true }), settleMs);
    });
    port.onDisconnect.addListener((closed) => {
      openPorts.delete(port);
      const detail =
        (ext.runtime.lastError && ext.runtime.lastError.message) ||
        (closed && closed.error && closed.error.message) ||
        '';
      if (state === 'sent') finish({ ok: true });
      else finish({ ok: false, error: describeHostError(detail), detail });
    });
    timer = setTimeout(() => {
      finish({ ok: false, error: describeHostError('timed out'), detail: 'no answer in time' });
      close();
    }, answerTimeoutMs);
  });
}

// ---- Notices ---------------------------------------------------------------

async function showNotice(text) {
  await ext.storage.local.set({ lastProblem: text });
  await ext.action.setBadgeBackgroundColor({ color: '#b00020' });
  await ext.action.setBadgeText({ text: '!' });
  await ext.action.setTitle({ title: text });
  try {
    await ext.notifications.create({
      type: 'basic',
      iconUrl: ext.runtime.getURL('icons/zelvaronix-48.png'),
      title: 'Zelvaronix',
      message: text,
    });
  } catch (e) {
    // The badge and the popup still tell.
  }
}

async function clearNotice() {
  await ext.storage.local.set({ lastProblem: '' });
  await ext.action.setBadgeText({ text: '' });
  await ext.action.setTitle({ title: 'Zelvaronix' });
}

async function report(result) {
  if (result.ok) await clearNotice();
  else await showNotice(result.error);
  return result;
}

// ---- Links -----------------------------------------------------------------

async function siteCookies(url) {
  try {
    return cookieHeader(await ext.cookies.getAll({ url }));
  } catch (e) {
    return '';
  }
}

// Hands a batch of links ({url, referrer, filename}) to the program in one
// message, each with the cookies of its own site and the browser's user
// agent. Links that are not http(s) are left out.
async function handLinks(entries) {
  const useragent = navigator.userAgent;
  const records = [];
  for (const entry of entries) {
    if (!isHandable(entry.url)) continue;
    records.push(
      linkRecord({
        url: entry.url,
        header: await siteCookies(entry.url),
        referrer: isHandable(entry.referrer) ? entry.referrer : '',
        filename: entry.filename || '',
        useragent,
      })
    );
  }
  if (records.length === 0) return report({ ok: false, error: 'There is no http or https link to hand over.' });
  const result = await sendToProgram(linksMessage(records));
  return report({ ...result, links: records.length });
}

// Runs in the page: the links inside the current selection, and the link
// around it when the whole selection lies in one.
function collectSelectedLinks() {
  const links = [];
  const selection = window.getSelection();
  if (!selection) return links;
  for (let i = 0; i < selection.rangeCount; i++) {
    const range = selection.getRangeAt(i);
    const common = range.commonAncestorContainer;
    const element = common.nodeType === Node.ELEMENT_NODE ? common : common.parentElement;
    if (!element) continue;
    const around = element.closest('a[href], area[href]');
    if (around) links.push(around.href);
    for (const anchor of element.querySelectorAll('a[href], area[href]')) {
      if (range.intersectsNode(anchor)) links.push(anchor.href);
    }
  }
  return links;
}

async function selectedLinks(tab, frameId) {
  const results = await ext.scripting.executeScript({
    target: { tabId: tab.id, frameIds: [frameId || 0] },
    func: collectSelectedLinks,
  });
  return (results && results[0] && results[0].result) || [];
}

// What each menu entry does; the menus call this and nothing else.
async function handleMenuClick(info, tab) {
  const settings = await currentSettings();
  if (!settings.enabled) return { ok: false, error: 'The extension is switched off.' };
  const page = info.frameUrl || info.pageUrl || (tab && tab.url) || '';
  switch (info.menuItemId) {
    case MENU_LINK:
      return handLinks([{ url: info.linkUrl, referrer: page }]);
    case MENU_SELECTION: {
      const urls = handableLinks(await selectedLinks(tab, info.frameId));
      if (urls.length === 0) return report({ ok: false, error: 'The selection holds no http or https link.' });
      return handLinks(urls.map((url) => ({ url, referrer: page })));
    }
    case MENU_MEDIA:
      // The program's media dialog looks up the formats of the page itself.
      return handLinks([{ url: info.pageUrl || (tab && tab.url), referrer: '' }]);
    default:
      return { ok: false, error: 'unknown menu entry' };
  }
}

// ---- Menus -----------------------------------------------------------------

let menuWork = Promise.resolve();

function createMenu(properties) {
  return new Promise((resolve) => {
    ext.contextMenus.create(properties, () => {
      void ext.runtime.lastError;
      resolve();
    });
  });
}

function refreshMenus() {
  menuWork = menuWork.then(async () => {
    await ext.contextMenus.removeAll();
    if (!(await currentSettings()).enabled) return;
    await createMenu({
      id: MENU_LINK,
      title: 'Download with Zelvaronix',
      contexts: ['link'],
      targetUrlPatterns: WEB_PAGES,
    });
    await createMenu({ id: MENU_SELECTION, title: 'Download all links with Zelvaronix', contexts: ['selection'] });
    await createMenu({
      id: MENU_MEDIA,
      title: 'Download media with Zelvaronix',
      contexts: ['page', 'video', 'audio'],
      documentUrlPatterns: WEB_PAGES,
    });
  });
  return menuWork;
}

ext.contextMenus.onClicked.addListener((info, tab) => {
  handleMenuClick(info, tab);
});
ext.runtime.onInstalled.addListener(() => refreshMenus());
ext.runtime.onStartup.addListener(() => refreshMenus());
ext.storage.onChanged.addListener((changes, area) => {
  if (area === 'local' && 'enabled' in changes) refreshMenus();
});

// ---- Downloads the browser starts --------------------------------------------

// Handed over only when switched on in the popup, which also asks for the
// "downloads" permission then. The browser's download is paused while the
// program is asked, cancelled once it has the link, and resumed otherwise.
async function onDownloadCreated(item) {
  const settings = await currentSettings();
  if (!settings.enabled || !settings.handDownloads) return;
  const url = item.finalUrl || item.url;
  if (!isHandable(url)) return;
  const size = item.totalBytes > 0 ? item.totalBytes : item.fileSize;
  if (!meetsMinimumSize(size, settings.minimumSizeMB)) return;
  try {
    await ext.downloads.pause(item.id);
  } catch (e) {
    // Finished already, or not pausable: the browser keeps it.
    return;
  }
  const result = await handLinks([{ url, referrer: item.referrer, filename: item.filename }]);
  if (result.ok) {
    await ext.downloads.cancel(item.id).catch(() => {});
    await ext.downloads.erase({ id: item.id }).catch(() => {});
  } else {
    await ext.downloads.resume(item.id).catch(() => {});
  }
}

function watchDownloads() {
  if (ext.downloads && !ext.downloads.onCreated.hasListener(onDownloadCreated))
    ext.downloads.onCreated.addListener(onDownloadCreated);
}

watchDownloads();
if (ext.permissions && ext.permissions.onAdded) ext.permissions.onAdded.addListener(watchDownloads);
