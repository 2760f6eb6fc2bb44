<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Zelvaronix</source>
        <translation>關於 Zelvaronix</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix 下載管理員</translation>
    </message>
    <message>
        <source>Version </source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>版本 </translation>
    </message>
    <message>
        <source>Home page</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Telegram channel</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Telegram 頻道</translation>
    </message>
    <message>
        <source>Mastodon</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Mastodon</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>開發者</translation>
    </message>
    <message>
        <source>Ilse Varnholt
Tomasz Brzek
Nadia Faraji</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Ilse Varnholt
Tomasz Brzek
Nadia Faraji</translation>
    </message>
    <message>
        <source>Special thanks to:</source>
        <translation>特別感謝：</translation>
    </message>
    <message>
        <source>our contributors</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>我們的貢獻者</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>致謝</translation>
    </message>
    <message>
        <source>Acknowledgments:</source>
        <translation>致謝：</translation>
    </message>
    <message>
        <source>yt-dlp project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>yt-dlp 專案</translation>
    </message>
    <message>
        <source>FFmpeg project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>FFmpeg 專案</translation>
    </message>
    <message>
        <source>curl project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>curl 專案</translation>
    </message>
    <message>
        <source>Qt project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Qt 專案</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>翻譯者</translation>
    </message>
    <message>
        <source>License</source>
        <translation>授權條款</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>addlink_ui_tr</name>
    <message>
        <source>Video Link: </source>
        <translation>影片連結： </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>音訊連結： </translation>
    </message>
    <message>
        <source>Add Download Link</source>
        <translation>新增下載連結</translation>
    </message>
    <message>
        <source>Download link: </source>
        <translation>下載連結： </translation>
    </message>
    <message>
        <source>Change file name: </source>
        <translation>變更檔名： </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>加入類別： </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理伺服器</translation>
    </message>
    <message>
        <source>Detect System Proxy Settings</source>
        <translation>偵測系統代理伺服器設定</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP： </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>代理伺服器使用者名稱： </translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>代理伺服器密碼： </translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation>下載使用者名稱與密碼</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>下載使用者名稱： </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>下載密碼： </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>下載資料夾： </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>變更下載資料夾</translation>
    </message>
    <message>
        <source>Remember this path</source>
        <translation>記住此路徑</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>連線數：</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>更多選項</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>參照頁： </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>標頭： </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>使用者代理： </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>載入 Cookie： </translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>進階選項</translation>
    </message>
    <message>
        <source>Download Later</source>
        <translation>稍後下載</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>user</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>server header</source>
        <translation>伺服器標頭</translation>
    </message>
    <message>
        <source>server checksum file</source>
        <translation>伺服器總和檢查碼檔案</translation>
    </message>
    <message>
        <source>Checksum: not verified: no checksum known</source>
        <translation>總和檢查碼：未驗證：沒有已知的總和檢查碼</translation>
    </message>
    <message>
        <source>Checksum: %1 verified (%2)</source>
        <translation>總和檢查碼：%1 已驗證（%2）</translation>
    </message>
    <message>
        <source>Checksum: %1 mismatch (%2)</source>
        <translation>總和檢查碼：%1 不符（%2）</translation>
    </message>
    <message>
        <source>Checksum: %1 not verified yet (%2)</source>
        <translation>總和檢查碼：%1 尚未驗證（%2）</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>總和檢查碼</translation>
    </message>
    <message>
        <source>This is not a checksum. Write it as sha-256:HEX (or sha-512, sha-1, md5), or give the hex digits alone.</source>
        <translation>這不是總和檢查碼。請寫成 sha-256:HEX（或 sha-512、sha-1、md5）格式，或只輸入十六進位數字。</translation>
    </message>
    <message>
        <source>Checksum: </source>
        <translation>總和檢查碼： </translation>
    </message>
    <message>
        <source>sha-256:HEX, or the hex digits alone</source>
        <translation>sha-256:HEX，或只輸入十六進位數字</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;檔名&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;大小&lt;/b&gt;： </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix 下載管理員</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;下載完成！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>下載完成！</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;檔名&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>File name</source>
        <translation>檔名</translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;大小&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;連結&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;另存為&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存為</translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  開啟檔案  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>開啟下載資料夾</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   確定   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>不再顯示此訊息。</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>總和檢查碼</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Zelvaronix Log</source>
        <translation>Zelvaronix 記錄</translation>
    </message>
    <message>
        <source>Initialization and information</source>
        <translation>初始化與資訊</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>錯誤與警告</translation>
    </message>
    <message>
        <source>Clear Log Messages</source>
        <translation>清除記錄訊息</translation>
    </message>
    <message>
        <source>Refresh Log Messages</source>
        <translation>重新整理記錄訊息</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>回報問題</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>複製所選內容到剪貼簿</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Speed : Maximum</source>
        <translation>速度：最大</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>請停止下列類別： </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;此連結之前已新增過！確定要再次新增嗎？&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>操作未成功。</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>下載開始</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>下載已排程</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>請繼續下列類別： </translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>影片搜尋器正在下載！</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>請耐心等候！</translation>
    </message>
    <message>
        <source>Please retry in a minute!</source>
        <translation>請一分鐘後再試！</translation>
    </message>
    <message>
        <source>Select the text file that contains links</source>
        <translation>選取含有連結的文字檔</translation>
    </message>
    <message>
        <source>The media-extraction library (yt-dlp) is not installed!</source>
        <translation>未安裝媒體擷取函式庫 (yt-dlp)！</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>未安裝 ffmpeg！</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>錯誤！</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>可用空間不足：</translation>
    </message>
    <message>
        <source>an error occurred</source>
        <translation>發生錯誤</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>合併錯誤</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix 下載管理員</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>下載已停止</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>錯誤 - </translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>下載完成</translation>
    </message>
    <message>
        <source>Zelvaronix is shutting down</source>
        <translation>Zelvaronix 即將關閉</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>您的系統（20 秒後）</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>錯誤： </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>磁碟空間不足！</translation>
    </message>
    <message>
        <source>There is not enough disk space available at the download folder! Please choose another one or clear some space.</source>
        <translation>下載資料夾所在磁碟空間不足！請另選資料夾或清出一些空間。</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>佇列</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>輸入佇列名稱：</translation>
    </message>
    <message>
        <source>queue</source>
        <translation>佇列</translation>
    </message>
    <message>
        <source>already exists!</source>
        <translation>已存在！</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from &quot;All Downloads&quot; list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;此操作將把此佇列中的所有下載項目&lt;br&gt;從「所有下載」清單中移除！&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;抱歉！無法移除預設佇列！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>隱藏選項</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>顯示選項</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>部分項目未能成功移動！</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>請先停止進行中的下載。</translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;是否要繼續？&lt;/center&gt;</translation>
    </message>
    <message>
        <source>don&apos;t show this message again</source>
        <translation>不再顯示此訊息</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;此操作將從硬碟中&lt;br&gt;永久刪除已下載的檔案！&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>操作未成功！</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>請先停止下列類別： </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>操作未成功！請先停止下列類別： </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>請先停止下列下載： </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>請先停止下列下載： </translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>選取資料夾</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>操作未成功！必須先完成下列下載： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;影片檔狀態：&lt;/b&gt;</translation>
    </message>
    <message>
        <source> downloaded</source>
        <translation> 已下載</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;音訊檔狀態：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;狀態：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;合併狀態：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>請先停止所有下載！</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;連結&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;已下載&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;傳輸速率&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;預估剩餘時間&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Fragments&lt;/b&gt;: </source>
        <translation>&lt;b&gt;片段&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;連線&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;狀態&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>佇列已停止！</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>佇列已完成！</translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>已完成！</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix 下載管理員</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>類別</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下載</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>連線數</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>傳輸速率</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>預估剩餘時間</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>首次嘗試日期</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>最後嘗試日期</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>隱藏選項</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>先下載清單
底部的項目</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>下載完成後</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Keep System Awake!</source>
        <translation>保持系統喚醒！</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option will prevent the system from going to sleep.            It is necessary if your power manager is suspending the system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;此選項可防止系統進入睡眠狀態。若電源管理程式會自動將系統暫停，則需要啟用此選項。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>下載清單</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>傳送到</translation>
    </message>
    <message>
        <source>Start Mixing</source>
        <translation>開始合併</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;影片檔狀態：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;音訊檔狀態：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;狀態：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;合併狀態：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links...</source>
        <translation>尋找影片連結...</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc.</source>
        <translation>從 Youtube、Vimeo 等網站下載影片或音訊。</translation>
    </message>
    <message>
        <source>Stop All Active Downloads</source>
        <translation>停止所有進行中的下載</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>Download Status</source>
        <translation>下載狀態</translation>
    </message>
    <message>
        <source>Show System Tray Icon</source>
        <translation>顯示系統匣圖示</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>顯示/隱藏系統匣圖示</translation>
    </message>
    <message>
        <source>Show Menubar</source>
        <translation>顯示選單列</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>顯示側邊欄</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>最小化到系統匣</translation>
    </message>
    <message>
        <source>Add New Download Link...</source>
        <translation>新增下載連結...</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>新增下載連結</translation>
    </message>
    <message>
        <source>Import Links from Text File...</source>
        <translation>從文字檔匯入連結...</translation>
    </message>
    <message>
        <source>Create a text file and put links in it, line by line!</source>
        <translation>建立一個文字檔，每行放一個連結！</translation>
    </message>
    <message>
        <source>Import Links from Clipboard...</source>
        <translation>從剪貼簿匯入連結...</translation>
    </message>
    <message>
        <source>Import Links From Clipboard</source>
        <translation>從剪貼簿匯入連結</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>繼續下載</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>暫停下載</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>停止下載</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>停止/取消下載</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>開啟檔案...</translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>開啟下載資料夾</translation>
    </message>
    <message>
        <source>Open Default Download Folder</source>
        <translation>開啟預設下載資料夾</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Clear Download List</source>
        <translation>清除下載清單</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>清除下載清單中的所有項目</translation>
    </message>
    <message>
        <source>Remove Selected Downloads from List</source>
        <translation>從清單中移除所選下載</translation>
    </message>
    <message>
        <source>Delete Selected Download Files</source>
        <translation>刪除所選下載的檔案</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder...</source>
        <translation>將所選下載檔案移至其他資料夾...</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder</source>
        <translation>將所選下載檔案移至其他資料夾</translation>
    </message>
    <message>
        <source>Create New Queue...</source>
        <translation>建立新佇列...</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>建立新的下載佇列</translation>
    </message>
    <message>
        <source>Remove Queue</source>
        <translation>移除佇列</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>移除此佇列</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>啟動此佇列</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>啟動佇列</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>停止此佇列</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation>停止佇列</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>上移所選項目</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>將目前所選項目上移一列</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>下移所選項目</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>將目前所選項目下移一列</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>回報問題</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>回報問題</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>顯示記錄檔</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>下載(&amp;D)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>佇列(&amp;Q)</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>佇列</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>影片搜尋器(&amp;I)</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>影片搜尋器</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>顯示主視窗</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>將所選下載傳送到</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>加入到</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>最小化到系統匣</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Shutdown is not possible</source>
        <translation>無法關機</translation>
    </message>
    <message>
        <source>sudo was not found</source>
        <translation>找不到 sudo</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix 下載管理員</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>下載資訊</translation>
    </message>
    <message>
        <source>Link: </source>
        <translation>連結： </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>狀態： </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>已下載：</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>傳輸速率： </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>預估剩餘時間：</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>連線數： </translation>
    </message>
    <message>
        <source>After download</source>
        <translation>下載完成後</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>下載選項</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>FFMPEG must be installed to play the notification sound.</source>
        <translation>必須安裝 FFMPEG 才能播放通知音效。</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>選取資料夾</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;此快速鍵已被使用！請換一個！&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Restart Zelvaronix!</source>
        <translation>請重新啟動 Zelvaronix！</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Zelvaronix Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Zelvaronix&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;請重新啟動 Zelvaronix！&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;部分變更需重新啟動 Zelvaronix 後才會生效&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>最小化到系統匣</translation>
    </message>
    <message>
        <source>Remove Download Items</source>
        <translation>移除下載項目</translation>
    </message>
    <message>
        <source>Delete Download Items</source>
        <translation>刪除下載項目</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>上移所選項目</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>下移所選項目</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>新增下載連結</translation>
    </message>
    <message>
        <source>Add New Video Link</source>
        <translation>新增影片連結</translation>
    </message>
    <message>
        <source>Import Links from Text File</source>
        <translation>從文字檔匯入連結</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>請按下新的按鍵</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>音量： </translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>下載選項</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>嘗試次數： </translation>
    </message>
    <message>
        <source>Set number of retries if download failed.</source>
        <translation>設定下載失敗時的重試次數。</translation>
    </message>
    <message>
        <source>Wait period between retries (seconds): </source>
        <translation>重試間隔（秒）： </translation>
    </message>
    <message>
        <source>Set the seconds to wait between retries.</source>
        <translation>設定兩次重試之間等待的秒數。</translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>逾時（秒）： </translation>
    </message>
    <message>
        <source>Set timeout in seconds. </source>
        <translation>設定逾時秒數。 </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>連線數： </translation>
    </message>
    <message>
        <source>Using multiple connections can help speed up your download.</source>
        <translation>使用多個連線有助於加快下載速度。</translation>
    </message>
    <message>
        <source>Chunk size(KiB): </source>
        <translation>區塊大小 (KiB)： </translation>
    </message>
    <message>
        <source>The size of the pieces in which the HTTP client reads a download. Best left as it is, unless you know what it changes.</source>
        <translation>HTTP 用戶端讀取下載內容時每個區塊的大小。除非清楚其影響，否則最好維持原樣。</translation>
    </message>
    <message>
        <source>Wait period between each download in queue:</source>
        <translation>佇列中各下載之間的等待時間：</translation>
    </message>
    <message>
        <source>Format HH:MM</source>
        <translation>格式 HH:MM</translation>
    </message>
    <message>
        <source>Don&apos;t use certificate to verify the peers</source>
        <translation>不使用憑證驗證對端</translation>
    </message>
    <message>
        <source>This option avoids SSL/TLS handshake failure. But use it at your own risk!</source>
        <translation>此選項可避免 SSL/TLS 交握失敗，但使用風險自負！</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存為</translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>下載資料夾： </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos, ... in default download folder</source>
        <translation>在預設下載資料夾中為音樂、影片等建立子資料夾</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Enable Notification Sounds</source>
        <translation>啟用通知音效</translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>通知類型： </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>系統原生通知</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>QT 通知</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>樣式： </translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>語言： </translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>配色方案： </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>圖示： </translation>
    </message>
    <message>
        <source>Toolbar icons size: </source>
        <translation>工具列圖示大小： </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>字型： </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>大小： </translation>
    </message>
    <message>
        <source>If browser is opened, start Zelvaronix in system tray</source>
        <translation>瀏覽器開啟時，在系統匣中啟動 Zelvaronix</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>按下關閉按鈕時隱藏主視窗。</translation>
    </message>
    <message>
        <source>This feature may not work in your operating system.</source>
        <translation>此功能在您的作業系統中可能無法使用。</translation>
    </message>
    <message>
        <source>Enable system tray icon</source>
        <translation>啟用系統匣圖示</translation>
    </message>
    <message>
        <source>Show download complete dialog when download is finished</source>
        <translation>下載完成後顯示下載完成對話框</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>顯示選單列</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>顯示側邊欄</translation>
    </message>
    <message>
        <source>Show download progress window</source>
        <translation>顯示下載進度視窗</translation>
    </message>
    <message>
        <source>Run Zelvaronix at startup</source>
        <translation>開機時執行 Zelvaronix</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>保持系統喚醒！</translation>
    </message>
    <message>
        <source>This option keeps the system from going to sleep while Zelvaronix downloads. It is needed when your power manager suspends the system.</source>
        <translation>此選項可在 Zelvaronix 下載時防止系統進入睡眠。若電源管理程式會將系統暫停，則需要啟用。</translation>
    </message>
    <message>
        <source>Check system clipboard for copied links</source>
        <translation>檢查系統剪貼簿中複製的連結</translation>
    </message>
    <message>
        <source>Zelvaronix checks the clipboard for copied links and offers to download them.</source>
        <translation>Zelvaronix 會檢查剪貼簿中複製的連結，並提示下載。</translation>
    </message>
    <message>
        <source>Download requests from the browser will be executed immediately.</source>
        <translation>來自瀏覽器的下載請求將立即執行。</translation>
    </message>
    <message>
        <source>A download request from the browser extension starts at once, without the Add Link window.</source>
        <translation>來自瀏覽器擴充功能的下載請求會立即開始，不顯示「新增連結」視窗。</translation>
    </message>
    <message>
        <source>Columns Customization</source>
        <translation>自訂欄位</translation>
    </message>
    <message>
        <source>Show these columns:</source>
        <translation>顯示這些欄位：</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下載</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>連線數</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>傳輸速率</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>預估剩餘時間</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>首次嘗試日期</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>最後嘗試日期</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>類別</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>影片搜尋器選項</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>擷取連結的最大數量：&lt;br/&gt;&lt;small&gt;（當瀏覽器一次傳送多個影片連結時）&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:</source>
        <translation>擷取連結的最大數量：</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>預設值</translation>
    </message>
    <message>
        <source>Look for checksum files</source>
        <translation>尋找總和檢查碼檔案</translation>
    </message>
    <message>
        <source>Before a download is called complete, its file is checked against a checksum file that the server keeps beside it (such as file.iso.sha256 or SHA256SUMS), when there is one.</source>
        <translation>在將下載視為完成之前，若伺服器在檔案旁存有總和檢查碼檔案（例如 file.iso.sha256 或 SHA256SUMS），便以它檢查該檔案。</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The text file is larger than %1 MiB; no links were taken from it.</source>
        <translation>文字檔大於 %1 MiB，未從中讀取任何連結。</translation>
    </message>
    <message>
        <source>The text file holds more than %1 links; no links were taken from it.</source>
        <translation>文字檔包含超過 %1 個連結，未從中讀取任何連結。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix 下載管理員</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Select all rows</source>
        <translation>選取所有列</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>全部取消選取</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>加入佇列： </translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理伺服器</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>代理伺服器使用者名稱： </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>代理伺服器密碼： </translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation>下載使用者名稱與密碼</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>下載使用者名稱： </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>下載密碼： </translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>下載資料夾： </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>變更下載資料夾</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>連線數：</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>下載選項</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;影片檔狀態：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Video file status: </source>
        <translation>影片檔狀態： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;音訊檔狀態：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Audio file status: </source>
        <translation>音訊檔狀態： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;合併狀態：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Mixing status: </source>
        <translation>合併狀態： </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;合併狀態：&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>No video</source>
        <translation>無影片</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>無音訊</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>最佳品質</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>影片搜尋器</translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>取得媒體清單</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>選取格式</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>進階選項</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>影片格式：</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>音訊格式：</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>正在取得媒體資訊...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>長度 </translation>
    </message>
</context>
</TS>
