# Reading under the cursor on a real Windows 10 or 11 desktop: a local page in the default
# browser, a text in Notepad and, where Word is installed, a document in Word. The mouse
# rests on known words (SendInput, through vx_desktop_check.exe) and the tip's text is read.
# Not run on the build machines: they have no Windows desktop. See docs/text_sources.md.
# Usage: powershell -ExecutionPolicy Bypass -File check.ps1 -Program C:\Vokabix\vokabix.exe
#            [-Check .\vx_desktop_check.exe]
param(
    [Parameter(Mandatory = $true)][string]$Program,
    [string]$Check = (Join-Path $PSScriptRoot 'vx_desktop_check.exe')
)
$ErrorActionPreference = 'Stop'
$text = 'The house stood by the river, and every morning the children walked to school.'
# word to rest on, and the headword its tip opens with
$words = @(@('house', 'house'), @('river', 'river'), @('children', 'child'), @('walked', 'walk'))

$work = Join-Path $env:TEMP "vokabix-check-$PID"
New-Item -ItemType Directory -Path $work | Out-Null
$page = Join-Path $work 'vokabix-check.html'
Set-Content -Path $page -Encoding UTF8 -Value @"
<!DOCTYPE html><html><head><meta charset="utf-8"><title>Vokabix check page</title></head>
<body style="font: 24px sans-serif; margin: 80px"><p>$text</p></body></html>
"@
$note = Join-Path $work 'vokabix-check.txt'
Set-Content -Path $note -Encoding UTF8 -Value $text

$failures = 0
function Test-Words([string]$title) {
    foreach ($pair in $words) {
        & $Check $title $pair[0] $pair[1]
        if ($LASTEXITCODE -ne 0) { $script:failures++ }
    }
}
function Wait-Window([string]$title) {
    for ($i = 0; $i -lt 60; $i++) {
        if (Get-Process | Where-Object { $_.MainWindowTitle -like "*$title*" }) { return $true }
        Start-Sleep -Milliseconds 500
    }
    Write-Host "FAIL no window titled *$title* appeared"
    $script:failures++
    return $false
}

if (-not (Get-Process -Name vokabix -ErrorAction SilentlyContinue)) {
    Start-Process -FilePath $Program
    Start-Sleep -Seconds 5
}

Write-Host '== the default browser'
Start-Process -FilePath $page
if (Wait-Window 'Vokabix check page') { Start-Sleep -Seconds 2; Test-Words 'Vokabix check page' }

Write-Host '== Notepad'
$notepad = Start-Process -FilePath notepad.exe -ArgumentList "`"$note`"" -PassThru
if (Wait-Window 'vokabix-check') { Start-Sleep -Seconds 1; Test-Words 'vokabix-check' }

Write-Host '== Word'
try {
    $word = New-Object -ComObject Word.Application
} catch {
    $word = $null
    Write-Host 'Word is not installed: skipped'
}
if ($word) {
    $document = $word.Documents.Add()
    $document.Content.Text = $text
    $word.Caption = 'Vokabix check document'
    $word.Visible = $true
    if (Wait-Window 'Vokabix check document') { Start-Sleep -Seconds 2; Test-Words 'Vokabix check document' }
    $document.Close(0)
    $word.Quit()
}

if ($notepad -and -not $notepad.HasExited) { $notepad.CloseMainWindow() | Out-Null }
Remove-Item -Recurse -Force $work -ErrorAction SilentlyContinue
if ($failures -gt 0) { Write-Host "$failures check(s) failed"; exit 1 }
Write-Host 'all checks passed'
