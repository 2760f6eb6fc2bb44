<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Zelvaronix</source>
        <translation>关于 Zelvaronix</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix 下载管理器</translation>
    </message>
    <message>
        <source>Version </source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>版本 </translation>
    </message>
    <message>
        <source>Home page</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>主页</translation>
    </message>
    <message>
        <source>Telegram channel</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Telegram 频道</translation>
    </message>
    <message>
        <source>Mastodon</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Mastodon</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>开发者</translation>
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
        <translation>特别感谢：</translation>
    </message>
    <message>
        <source>our contributors</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>我们的贡献者</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Acknowledgments:</source>
        <translation>致谢：</translation>
    </message>
    <message>
        <source>yt-dlp project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>yt-dlp 项目</translation>
    </message>
    <message>
        <source>FFmpeg project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>FFmpeg 项目</translation>
    </message>
    <message>
        <source>curl project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>curl 项目</translation>
    </message>
    <message>
        <source>Qt project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Qt 项目</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>翻译者</translation>
    </message>
    <message>
        <source>License</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>addlink_ui_tr</name>
    <message>
        <source>Video Link: </source>
        <translation>视频链接： </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>音频链接： </translation>
    </message>
    <message>
        <source>Add Download Link</source>
        <translation>添加下载链接</translation>
    </message>
    <message>
        <source>Download link: </source>
        <translation>下载链接： </translation>
    </message>
    <message>
        <source>Change file name: </source>
        <translation>更改文件名： </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>添加到分类： </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Detect System Proxy Settings</source>
        <translation>检测系统代理设置</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP： </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>代理用户名： </translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>代理密码： </translation>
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
        <translation>下载用户名和密码</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>下载用户名： </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>下载密码： </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>下载文件夹： </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>更改下载文件夹</translation>
    </message>
    <message>
        <source>Remember this path</source>
        <translation>记住此路径</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>连接数：</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>更多选项</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>来源页： </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>标头： </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>用户代理： </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>加载 Cookie： </translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>高级选项</translation>
    </message>
    <message>
        <source>Download Later</source>
        <translation>稍后下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>user</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>server header</source>
        <translation>服务器标头</translation>
    </message>
    <message>
        <source>server checksum file</source>
        <translation>服务器校验和文件</translation>
    </message>
    <message>
        <source>Checksum: not verified: no checksum known</source>
        <translation>校验和：未验证：没有已知的校验和</translation>
    </message>
    <message>
        <source>Checksum: %1 verified (%2)</source>
        <translation>校验和：%1 已验证（%2）</translation>
    </message>
    <message>
        <source>Checksum: %1 mismatch (%2)</source>
        <translation>校验和：%1 不匹配（%2）</translation>
    </message>
    <message>
        <source>Checksum: %1 not verified yet (%2)</source>
        <translation>校验和：%1 尚未验证（%2）</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>校验和</translation>
    </message>
    <message>
        <source>This is not a checksum. Write it as sha-256:HEX (or sha-512, sha-1, md5), or give the hex digits alone.</source>
        <translation>这不是校验和。请写成 sha-256:HEX（或 sha-512、sha-1、md5）形式，或只填写十六进制数字。</translation>
    </message>
    <message>
        <source>Checksum: </source>
        <translation>校验和： </translation>
    </message>
    <message>
        <source>sha-256:HEX, or the hex digits alone</source>
        <translation>sha-256:HEX，或只填十六进制数字</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;文件名&lt;/b&gt;： </translation>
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
        <translation>Zelvaronix 下载管理器</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;下载完成！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>下载完成！</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;文件名&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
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
        <translation>&lt;b&gt;链接&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;另存为&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  打开文件  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>打开下载文件夹</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   确定   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>不再显示此消息。</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>校验和</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Zelvaronix Log</source>
        <translation>Zelvaronix 日志</translation>
    </message>
    <message>
        <source>Initialization and information</source>
        <translation>初始化与信息</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>错误与警告</translation>
    </message>
    <message>
        <source>Clear Log Messages</source>
        <translation>清除日志消息</translation>
    </message>
    <message>
        <source>Refresh Log Messages</source>
        <translation>刷新日志消息</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>报告问题</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>复制所选内容到剪贴板</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>请停止以下分类： </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;此链接之前已添加过！确定要再次添加吗？&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>操作未成功。</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>下载开始</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>下载已计划</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>请继续以下分类： </translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>视频查找器正在下载！</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>请耐心等待！</translation>
    </message>
    <message>
        <source>Please retry in a minute!</source>
        <translation>请一分钟后重试！</translation>
    </message>
    <message>
        <source>Select the text file that contains links</source>
        <translation>选择包含链接的文本文件</translation>
    </message>
    <message>
        <source>The media-extraction library (yt-dlp) is not installed!</source>
        <translation>未安装媒体提取库 (yt-dlp)！</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>未安装 ffmpeg！</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>可用空间不足：</translation>
    </message>
    <message>
        <source>an error occurred</source>
        <translation>发生错误</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>混流错误</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix 下载管理器</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>下载已停止</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>错误 - </translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>Zelvaronix is shutting down</source>
        <translation>Zelvaronix 即将关闭</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>您的系统（20 秒后）</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>错误： </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>磁盘空间不足！</translation>
    </message>
    <message>
        <source>There is not enough disk space available at the download folder! Please choose another one or clear some space.</source>
        <translation>下载文件夹所在磁盘空间不足！请另选文件夹或清理出一些空间。</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>输入队列名称：</translation>
    </message>
    <message>
        <source>queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>already exists!</source>
        <translation>已存在！</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from &quot;All Downloads&quot; list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;此操作将把此队列中的所有下载项&lt;br&gt;从“所有下载”列表中移除！&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;抱歉！不能移除默认队列！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>隐藏选项</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>显示选项</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>部分项目未能成功转移！</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>请先停止正在进行的下载。</translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;是否继续？&lt;/center&gt;</translation>
    </message>
    <message>
        <source>don&apos;t show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;此操作将从硬盘中&lt;br&gt;永久删除已下载的文件！&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>操作未成功！</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>请先停止以下分类： </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>操作未成功！请先停止以下分类： </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>请先停止以下下载： </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>请先停止以下下载： </translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>操作未成功！必须先完成以下下载： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;视频文件状态：&lt;/b&gt;</translation>
    </message>
    <message>
        <source> downloaded</source>
        <translation> 已下载</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;音频文件状态：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;状态：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;混流状态：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>请先停止所有下载！</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;链接&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;已下载&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;传输速率&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;预计剩余时间&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Fragments&lt;/b&gt;: </source>
        <translation>&lt;b&gt;分片&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;连接&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;状态&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>队列已停止！</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>队列已完成！</translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>移动</translation>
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
        <translation>Zelvaronix 下载管理器</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接数</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>传输速率</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>预计剩余时间</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>首次尝试日期</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>最后尝试日期</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>隐藏选项</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>先下载列表
底部的项目</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>下载完成后</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Keep System Awake!</source>
        <translation>保持系统唤醒！</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option will prevent the system from going to sleep.            It is necessary if your power manager is suspending the system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;此选项可防止系统进入睡眠状态。如果电源管理器会自动挂起系统，则需要启用此选项。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>下载列表</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>发送到</translation>
    </message>
    <message>
        <source>Start Mixing</source>
        <translation>开始混流</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;视频文件状态：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;音频文件状态：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;状态：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;混流状态：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links...</source>
        <translation>查找视频链接...</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc.</source>
        <translation>从 Youtube、Vimeo 等网站下载视频或音频。</translation>
    </message>
    <message>
        <source>Stop All Active Downloads</source>
        <translation>停止所有活动下载</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Download Status</source>
        <translation>下载状态</translation>
    </message>
    <message>
        <source>Show System Tray Icon</source>
        <translation>显示系统托盘图标</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>显示/隐藏系统托盘图标</translation>
    </message>
    <message>
        <source>Show Menubar</source>
        <translation>显示菜单栏</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>显示侧边栏</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>最小化到系统托盘</translation>
    </message>
    <message>
        <source>Add New Download Link...</source>
        <translation>添加新下载链接...</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>添加新下载链接</translation>
    </message>
    <message>
        <source>Import Links from Text File...</source>
        <translation>从文本文件导入链接...</translation>
    </message>
    <message>
        <source>Create a text file and put links in it, line by line!</source>
        <translation>创建一个文本文件，每行放一个链接！</translation>
    </message>
    <message>
        <source>Import Links from Clipboard...</source>
        <translation>从剪贴板导入链接...</translation>
    </message>
    <message>
        <source>Import Links From Clipboard</source>
        <translation>从剪贴板导入链接</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>继续下载</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>暂停下载</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>停止下载</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>停止/取消下载</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>打开文件...</translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>打开下载文件夹</translation>
    </message>
    <message>
        <source>Open Default Download Folder</source>
        <translation>打开默认下载文件夹</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Clear Download List</source>
        <translation>清空下载列表</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>清空下载列表中的所有项目</translation>
    </message>
    <message>
        <source>Remove Selected Downloads from List</source>
        <translation>从列表中移除所选下载</translation>
    </message>
    <message>
        <source>Delete Selected Download Files</source>
        <translation>删除所选下载的文件</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder...</source>
        <translation>将所选下载文件移至其他文件夹...</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder</source>
        <translation>将所选下载文件移至其他文件夹</translation>
    </message>
    <message>
        <source>Create New Queue...</source>
        <translation>新建队列...</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>新建下载队列</translation>
    </message>
    <message>
        <source>Remove Queue</source>
        <translation>移除队列</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>移除此队列</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>启动此队列</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>启动队列</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>停止此队列</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation>停止队列</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>上移所选项目</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>将当前所选项目上移一行</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>下移所选项目</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>将当前所选项目下移一行</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>报告问题</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>报告问题</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>显示日志文件</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>下载(&amp;D)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>队列(&amp;Q)</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>视频查找器(&amp;I)</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>视频查找器</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>显示主窗口</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>将所选下载发送到</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>添加到</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>最小化到系统托盘</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Shutdown is not possible</source>
        <translation>无法关机</translation>
    </message>
    <message>
        <source>sudo was not found</source>
        <translation>未找到 sudo</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix 下载管理器</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>下载信息</translation>
    </message>
    <message>
        <source>Link: </source>
        <translation>链接： </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>状态： </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>已下载：</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>传输速率： </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>预计剩余时间：</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>连接数： </translation>
    </message>
    <message>
        <source>After download</source>
        <translation>下载完成后</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>下载选项</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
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
        <translation>必须安装 FFMPEG 才能播放通知声音。</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;此快捷键已被使用！请换一个！&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Restart Zelvaronix!</source>
        <translation>请重启 Zelvaronix！</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Zelvaronix Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Zelvaronix&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;请重启 Zelvaronix！&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;部分更改需要重启 Zelvaronix 后才能生效&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>最小化到系统托盘</translation>
    </message>
    <message>
        <source>Remove Download Items</source>
        <translation>移除下载项</translation>
    </message>
    <message>
        <source>Delete Download Items</source>
        <translation>删除下载项</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>上移所选项目</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>下移所选项目</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>添加新下载链接</translation>
    </message>
    <message>
        <source>Add New Video Link</source>
        <translation>添加新视频链接</translation>
    </message>
    <message>
        <source>Import Links from Text File</source>
        <translation>从文本文件导入链接</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>请按下新的按键</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>音量： </translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>下载选项</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>尝试次数： </translation>
    </message>
    <message>
        <source>Set number of retries if download failed.</source>
        <translation>设置下载失败时的重试次数。</translation>
    </message>
    <message>
        <source>Wait period between retries (seconds): </source>
        <translation>重试间隔（秒）： </translation>
    </message>
    <message>
        <source>Set the seconds to wait between retries.</source>
        <translation>设置两次重试之间等待的秒数。</translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>超时（秒）： </translation>
    </message>
    <message>
        <source>Set timeout in seconds. </source>
        <translation>设置超时秒数。 </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>连接数： </translation>
    </message>
    <message>
        <source>Using multiple connections can help speed up your download.</source>
        <translation>使用多个连接有助于加快下载速度。</translation>
    </message>
    <message>
        <source>Chunk size(KiB): </source>
        <translation>块大小 (KiB)： </translation>
    </message>
    <message>
        <source>The size of the pieces in which the HTTP client reads a download. Best left as it is, unless you know what it changes.</source>
        <translation>HTTP 客户端读取下载内容时每块的大小。除非清楚其影响，否则最好保持不变。</translation>
    </message>
    <message>
        <source>Wait period between each download in queue:</source>
        <translation>队列中各下载之间的等待时间：</translation>
    </message>
    <message>
        <source>Format HH:MM</source>
        <translation>格式 HH:MM</translation>
    </message>
    <message>
        <source>Don&apos;t use certificate to verify the peers</source>
        <translation>不使用证书验证对端</translation>
    </message>
    <message>
        <source>This option avoids SSL/TLS handshake failure. But use it at your own risk!</source>
        <translation>此选项可避免 SSL/TLS 握手失败，但使用风险自负！</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>下载文件夹： </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos, ... in default download folder</source>
        <translation>在默认下载文件夹中为音乐、视频等创建子文件夹</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Enable Notification Sounds</source>
        <translation>启用通知声音</translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>通知类型： </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>系统原生通知</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>QT 通知</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>样式： </translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>语言： </translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>配色方案： </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>图标： </translation>
    </message>
    <message>
        <source>Toolbar icons size: </source>
        <translation>工具栏图标大小： </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>字体： </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>大小： </translation>
    </message>
    <message>
        <source>If browser is opened, start Zelvaronix in system tray</source>
        <translation>浏览器打开时，在系统托盘中启动 Zelvaronix</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>点击关闭按钮时隐藏主窗口。</translation>
    </message>
    <message>
        <source>This feature may not work in your operating system.</source>
        <translation>此功能在您的操作系统中可能无法使用。</translation>
    </message>
    <message>
        <source>Enable system tray icon</source>
        <translation>启用系统托盘图标</translation>
    </message>
    <message>
        <source>Show download complete dialog when download is finished</source>
        <translation>下载完成后显示下载完成对话框</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>显示菜单栏</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>显示侧边栏</translation>
    </message>
    <message>
        <source>Show download progress window</source>
        <translation>显示下载进度窗口</translation>
    </message>
    <message>
        <source>Run Zelvaronix at startup</source>
        <translation>开机时运行 Zelvaronix</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>保持系统唤醒！</translation>
    </message>
    <message>
        <source>This option keeps the system from going to sleep while Zelvaronix downloads. It is needed when your power manager suspends the system.</source>
        <translation>此选项可在 Zelvaronix 下载时防止系统进入睡眠。如果电源管理器会挂起系统，则需要启用。</translation>
    </message>
    <message>
        <source>Check system clipboard for copied links</source>
        <translation>检查系统剪贴板中复制的链接</translation>
    </message>
    <message>
        <source>Zelvaronix checks the clipboard for copied links and offers to download them.</source>
        <translation>Zelvaronix 会检查剪贴板中复制的链接，并提示下载。</translation>
    </message>
    <message>
        <source>Download requests from the browser will be executed immediately.</source>
        <translation>来自浏览器的下载请求将立即执行。</translation>
    </message>
    <message>
        <source>A download request from the browser extension starts at once, without the Add Link window.</source>
        <translation>来自浏览器扩展的下载请求会立即开始，不显示“添加链接”窗口。</translation>
    </message>
    <message>
        <source>Columns Customization</source>
        <translation>自定义列</translation>
    </message>
    <message>
        <source>Show these columns:</source>
        <translation>显示这些列：</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接数</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>传输速率</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>预计剩余时间</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>首次尝试日期</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>最后尝试日期</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>视频查找器选项</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>捕获链接的最大数量：&lt;br/&gt;&lt;small&gt;（当浏览器一次发送多个视频链接时）&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:</source>
        <translation>捕获链接的最大数量：</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Look for checksum files</source>
        <translation>查找校验和文件</translation>
    </message>
    <message>
        <source>Before a download is called complete, its file is checked against a checksum file that the server keeps beside it (such as file.iso.sha256 or SHA256SUMS), when there is one.</source>
        <translation>在将下载视为完成之前，如果服务器在文件旁边存有校验和文件（例如 file.iso.sha256 或 SHA256SUMS），则用它来校验该文件。</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The text file is larger than %1 MiB; no links were taken from it.</source>
        <translation>文本文件大于 %1 MiB，未从中读取任何链接。</translation>
    </message>
    <message>
        <source>The text file holds more than %1 links; no links were taken from it.</source>
        <translation>文本文件包含超过 %1 个链接，未从中读取任何链接。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix 下载管理器</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Select all rows</source>
        <translation>选择所有行</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>添加到队列： </translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>代理用户名： </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>代理密码： </translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation>下载用户名和密码</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>下载用户名： </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>下载密码： </translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>下载文件夹： </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>更改下载文件夹</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>连接数：</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>下载选项</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;视频文件状态：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Video file status: </source>
        <translation>视频文件状态： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;音频文件状态：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Audio file status: </source>
        <translation>音频文件状态： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;混流状态：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Mixing status: </source>
        <translation>混流状态： </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;混流状态：&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>No video</source>
        <translation>无视频</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>无音频</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>最佳质量</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>视频查找器</translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>获取媒体列表</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>选择格式</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>高级选项</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>视频格式：</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>音频格式：</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>正在获取媒体信息...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>时长 </translation>
    </message>
</context>
</TS>
