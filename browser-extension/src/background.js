// The extension's background: the context-menu entries, the hand-over of
// downloads the browser starts, and the message exchange with Zelvaronix
// Download Manager, which the browser starts as a native-messaging host.
//
// The exchange: the program answers first ({"enable": true, ...}), then
// reads exactly one message, {"url_links": [{url, header, referrer,
// filename, useragent}, ...]}, stores the links for its running instance,
// answers {"taken": count} and ends (or stays, as the running instance). A
// hand-over is done only on that answer.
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
  isProgramAnswer,
  takenResult,
  splitMessages,
  refererFor,
  onPageSite,
  meetsMinimumSize,
  describeHostError,
} = ZdmLinks;

const MENU_LINK = 'zelvaronix-link';
const MENU_SELECTION = 'zelvaronix-selection';
const MENU_MEDIA = 'zelvaronix-media';
const WEB_PAGES = ['http://*/*', 'https://*/*'];

const DEFAULT_SETTINGS = { enabled: true, handDownloads: false, minimumSizeMB: 1, privateWindows: false };

async function currentSettings() {
  const stored = await ext.storage.local.get(Object.keys(DEFAULT_SETTINGS));
  return { ...DEFAULT_SETTINGS, ...stored };
}

// ---- The exchange with the program ---------------------------------------

// Ports stay referenced until the program closes them: a program that the
// browser started while none was running becomes the running instance and
// keeps its port open for as long as it runs.
const openPorts = new Set();

// Sends one message to the program. Resolves to {ok: true, taken} once the
// program has said that it stored every link of it, and to {ok: false,
// error} when it is not installed, not registered, did not answer, or did
// not take them all.
function sendToProgram(message, { answerTimeoutMs = 20000 } = {}) {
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
    const sent = message.url_links.length;
    port.onMessage.addListener((answer) => {
      if (state === 'sent') {
        // The program stays open when it became the running instance: the
        // port is kept, the answer is all we wait for.
        finish(takenResult(answer, sent));
        return;
      }
      if (state !== 'waiting') return;
      if (!isProgramAnswer(answer)) {
        finish({ ok: false, error: describeHostError('unexpected answer'), detail: JSON.stringify(answer) });
        close();
        return;
      }
      port.postMessage(message);
      state = 'sent';
      clearTimeout(timer);
      timer = setTimeout(() => {
        finish(takenResult(undefined, sent));
        close();
      }, answerTimeoutMs);
    });
    port.onDisconnect.addListener((closed) => {
      openPorts.delete(port);
      const detail =
        (ext.runtime.lastError && ext.runtime.lastError.message) ||
        (closed && closed.error && closed.error.message) ||
        '';
      // Gone after the message without saying how many it took: not done.
      if (state === 'sent') finish(takenResult(undefined, sent));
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

// The cookie store of a tab: its container or private store, never the
// default one for a tab of another.
async function tabCookieStore(tab) {
  if (!tab) return undefined;
  if (tab.cookieStoreId) return tab.cookieStoreId;
  try {
    const stores = await ext.cookies.getAllCookieStores();
    const own = stores.find((store) => (store.tabIds || []).includes(tab.id));
    return own ? own.id : undefined;
  } catch (e) {
    return undefined;
  }
}

// The Cookie header of `url` from the cookie store `storeId` (the default
// store when none). Under first-party isolation the cookies of the page's
// own first party are asked for; none when they cannot be read.
async function siteCookies(url, storeId, pageUrl) {
  const query = { url };
  if (storeId) query.storeId = storeId;
  try {
    return cookieHeader(await ext.cookies.getAll(query));
  } catch (e) {
    if (!/firstPartyDomain/.test(String((e && e.message) || e))) return '';
  }
  try {
    const firstParty = new URL(pageUrl || url).hostname;
    return cookieHeader(await ext.cookies.getAll({ ...query, firstPartyDomain: firstParty }));
  } catch (e) {
    return '';
  }
}

// Hands a batch of links ({url, referrer, filename, cookies}) to the program,
// in as many messages as its size needs, with the browser's user agent.
// `source` says where they come from: the page (its address, for the
// Referer and the first party), the cookie store and whether it is a private
// window. Links that are not http(s) are left out; a link gets its site's
// cookies only when `cookies` is not false.
async function handLinks(entries, source = {}) {
  const settings = await currentSettings();
  if (source.incognito && !settings.privateWindows)
    return report({
      ok: false,
      error: 'Links of private windows are not handed over. Allow it in the extension\'s popup.',
    });
  const useragent = navigator.userAgent;
  const records = [];
  for (const entry of entries) {
    if (!isHandable(entry.url)) continue;
    records.push(
      linkRecord({
        url: entry.url,
        header: entry.cookies === false ? '' : await siteCookies(entry.url, source.storeId, source.page),
        referrer: entry.referrer !== undefined ? entry.referrer : refererFor(source.page, entry.url),
        filename: entry.filename || '',
        useragent,
      })
    );
  }
  if (records.length === 0) return report({ ok: false, error: 'There is no http or https link to hand over.' });
  let taken = 0;
  for (const message of splitMessages(records)) {
    const result = await sendToProgram(message);
    if (!result.ok) return report({ ...result, links: taken + (result.taken || 0) });
    taken += result.taken;
  }
  return report({ ok: true, links: taken });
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
  const incognito = Boolean(tab && tab.incognito);
  // Nothing of a private window is read unless the user allowed it.
  if (incognito && !settings.privateWindows) return handLinks([], { incognito });
  const source = { page, incognito, storeId: await tabCookieStore(tab) };
  switch (info.menuItemId) {
    case MENU_LINK:
      return handLinks([{ url: info.linkUrl }], source);
    case MENU_SELECTION: {
      const urls = handableLinks(await selectedLinks(tab, info.frameId));
      if (urls.length === 0) return report({ ok: false, error: 'The selection holds no http or https link.' });
      // A selection may hold links the user never saw: only those on the
      // page's own site carry its cookies.
      return handLinks(
        urls.map((url) => ({ url, cookies: onPageSite(page, url) })),
        source
      );
    }
    case MENU_MEDIA:
      // The program's media dialog looks up the formats of the page itself.
      return handLinks([{ url: info.pageUrl || (tab && tab.url), referrer: '' }], source);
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
// "downloads" permission then. The browser's download goes on while the
// program is asked and is cancelled only once the program said that it took
// the link. It is not paused meanwhile: a download paused before its first
// bytes cannot be resumed in every browser, and would be lost when the
// program does not take it.
async function onDownloadCreated(item) {
  const settings = await currentSettings();
  if (!settings.enabled || !settings.handDownloads) return;
  // A private window's download stays the browser's unless the user allowed it.
  if (item.incognito && !settings.privateWindows) return;
  const url = item.finalUrl || item.url;
  if (!isHandable(url)) return;
  const size = item.totalBytes > 0 ? item.totalBytes : item.fileSize;
  if (!meetsMinimumSize(size, settings.minimumSizeMB)) return;
  // The cookies come from the download's own store.
  const result = await handLinks([{ url, filename: item.filename }], {
    page: item.referrer,
    incognito: Boolean(item.incognito),
    storeId: item.cookieStoreId,
  });
  if (!result.ok) return;
  // The program has it: the browser's copy goes, unless it is whole already.
  const [now] = await ext.downloads.search({ id: item.id }).catch(() => []);
  if (now && now.state === 'complete') return;
  await ext.downloads.cancel(item.id).catch(() => {});
  await ext.downloads.erase({ id: item.id }).catch(() => {});
}

function watchDownloads() {
  if (ext.downloads && !ext.downloads.onCreated.hasListener(onDownloadCreated))
    ext.downloads.onCreated.addListener(onDownloadCreated);
}

watchDownloads();
if (ext.permissions && ext.permissions.onAdded) ext.permissions.onAdded.addListener(watchDownloads);
